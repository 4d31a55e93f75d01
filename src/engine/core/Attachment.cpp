/*
 * Builds attachments from data or from an existing one, and ties each to a host. `Read` makes the
 * class that the node names and fills it from the node's fields; the clones copy described fields
 * instead. Both ways end in `OnAuthoringEdit`, so that derived values match the new fields.
 */
#include "engine/core/Attachment.h"

#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"

namespace Stage {

std::string Attachment::Label() const {
    return m_host ? m_host->Label() + ", " + Entity::Label() : Entity::Label();
}

std::unique_ptr<Attachment> Attachment::Read(const Node& node, Reader& reader, Caster family,
                                             std::string_view familyName) {
    const auto [name, fields] = node.AsNamedType();
    std::unique_ptr<Entity> made = Runtime::Current().Types().MakeNamedBy(node, name, family, familyName);
    std::unique_ptr<Attachment> attachment(static_cast<Attachment*>(made.release()));

    // The host comes first and the defaults next, so that `OnAuthoringReset` can use the host and
    // the file's fields overwrite what it filled in.
    attachment->m_host = reader.Host();
    attachment->OnAuthoringReset();
    if (fields) reader.ReadFields(*fields, *attachment->Description(), InstanceOf(*attachment));
    attachment->OnAuthoringEdit();
    return attachment;
}

std::unique_ptr<Attachment> Attachment::CloneFor(Ref<Component> host, const Links& links) const {
    std::unique_ptr<Attachment> copy(static_cast<Attachment*>(Description()->Make().release()));
    copy->m_host = host;
    Description()->CopyFields(InstanceOf(*this), InstanceOf(*copy), links);
    copy->OnAuthoringEdit();
    return copy;
}

std::unique_ptr<Attachment> Attachment::CloneFor(Ref<Component> host) const {
    return CloneFor(host, Links());
}

std::unique_ptr<Attachment> Attachment::CopyAlong(const Links& links) const {
    // `m_host` is no described field, so it is mapped to its counterpart here.
    return CloneFor(links.Follow(m_host), links);
}

}  // namespace Stage
