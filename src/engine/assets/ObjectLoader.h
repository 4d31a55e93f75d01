#pragma once

#include <deque>
#include <unordered_map>

#include "engine/assets/Reader.h"

namespace Stage {

class Object;
class Scene;
class Transform;

// Fills a scene that is not live from a file: first every object and component, then every field, so that any of them
// can refer to any other. Throws `ContentError`, after which the scene is to be thrown away.
class ObjectLoader final : private Reader {
public:
    explicit ObjectLoader(Scene& scene) : m_scene(scene) {}

    void LoadScene(const Node& file);
    // As the scene's only root. `use` is the place that names it, or null.
    void LoadTemplate(const std::string& path, const Node* use);

private:
    // What one template, or the scene itself, says of a component.
    struct Fields {
        const Node* node;
        Object* templateRoot;  // what "~" stands for there; null in the scene's own text
    };

    struct Draft {
        Component* component;
        std::string_view label;
        std::vector<Fields> fields;  // the innermost template's first
    };

    Object& MakeObject(const Node& node, Transform* parent, Object* templateRoot);
    void Apply(const Node& node, Object& object, Object* templateRoot);
    void ApplyTemplate(const std::string& path, const Node* use, const Node* arguments, Object& object);
    void ApplyProperties(const Node& node, Object& object);
    void ApplyComponents(const Node& list, Object& object, Object* templateRoot);
    void ApplyChildren(const Node& list, Object& object, Object* templateRoot);
    Draft& AddComponent(const Node& node, std::string_view typeName, Object& object);
    Draft* FindOverridden(const Node& node, std::string_view typeName, std::string_view label,
                          std::vector<Draft*>& inherited);

    void FillAll();
    void Fill(Draft& draft);

    Component* Host() const override { return m_host; }
    void* Resolve(const Node& node, Caster caster, std::string_view typeName) override;
    Component& AddInPlace(const Node& node);
    Object& FindObject(const Node& node, std::string_view path) const;
    Object& FindRoot(const Node& node, std::string_view name) const;
    Component& Select(const Node& node, Object& object, std::string_view selector) const;

    Scene& m_scene;
    std::deque<Draft> m_drafts;
    std::unordered_map<const Component*, Draft*> m_draftOf;
    std::unordered_map<std::string_view, Object*> m_roots;
    std::deque<Node> m_expandedTemplates;
    std::vector<std::string_view> m_openTemplates;

    // While fields are read.
    Component* m_host = nullptr;
    Object* m_templateRoot = nullptr;
};

}  // namespace Stage
