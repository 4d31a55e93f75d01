#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/Node.h"
#include "engine/core/Service.h"

namespace Stage {

class Object;
class Scene;

// The files under "Templates/", each of which describes one object with everything below it.
class Templates : public Service<Templates> {
public:
    Templates();
    ~Templates() override;

    // `use` is the place that names the template, where errors point; it may be null.
    const Node& File(const std::string& path, const Node* use);
    // The object that copies are made from.
    Object& Original(const std::string& path, const Node* use);

private:
    std::map<std::string, Node> m_files;
    std::map<std::string, std::unique_ptr<Scene>> m_originals;  // null while one is being made
};

}  // namespace Stage
