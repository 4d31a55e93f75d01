#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace Stage {

// A described entity, of a class that data names, which a component owns: a state machine's action, an animator's state
// behaviour. A field of type `std::unique_ptr<Family>` reads `ClassName: {fields}`, or the bare name.
class Attachment : public Entity {
public:
    static void Describe(Type<Attachment>&) {}

    // Empty for one that belongs to a resource.
    Ref<Component> Host() const { return m_host; }
    std::string Label() const override;

    // A copy of its described fields, for another host.
    template <class Family>
    static std::unique_ptr<Family> Clone(const Family& original, Ref<Component> host) {
        return Downcast<Family>(original.CloneFor(host));
    }

private:
    template <class>
    friend struct Codec;

    template <class Family>
    static std::unique_ptr<Family> Downcast(std::unique_ptr<Attachment> attachment) {
        return std::unique_ptr<Family>(static_cast<Family*>(attachment.release()));
    }

    static std::unique_ptr<Attachment> Read(const Node& node, Reader& reader, Caster family,
                                            std::string_view familyName);
    std::unique_ptr<Attachment> CloneFor(Ref<Component> host) const;
    std::unique_ptr<Attachment> CloneFor(Ref<Component> host, const Links& links) const;
    std::unique_ptr<Attachment> CopyAlong(const Links& links) const;

    Ref<Component> m_host;
};

}  // namespace Stage
