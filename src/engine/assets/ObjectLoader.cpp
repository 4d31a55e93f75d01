/*
 * Builds the objects of a scene or a template from YAML in two passes. The first goes down through
 * Apply, makes the objects and their components, and only notes in a Draft which nodes hold a
 * component's fields. FillAll then reads those fields, when all objects exist, so a reference may
 * name one that is written further down. While a component is filled, the reader calls back into
 * Resolve, which relies on m_host and m_templateRoot as Fill has just set them.
 */
#include "engine/assets/ObjectLoader.h"

#include "engine/assets/Templates.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

namespace Stage {
namespace {

// Written among a component's own fields, so ReadFields has to be told of it.
constexpr std::string_view labelKey = "as";

std::string_view LastName(std::string_view path) {
    // Without a slash rfind gives npos, and npos + 1 is 0, so "Props/Crate" gives "Crate" and
    // "Crate" stays whole.
    return path.substr(path.rfind('/') + 1);
}

// Takes the first name off a path.
std::string_view TakeName(std::string_view& path) {
    const std::string_view name = path.substr(0, path.find('/'));
    // The slash goes as well, and the last name has none, hence the min: "a/b" leaves "b", and
    // then nothing.
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    return name;
}

std::string_view LabelIn(const Node* fields) {
    // Find fails on a list or a text, so the kind is tested first and such fields simply have no
    // label.
    const Node* label = fields && fields->IsMap() ? fields->Find(labelKey) : nullptr;
    return label ? std::string_view(label->Text()) : std::string_view();
}

Transform* Named(std::span<Transform* const> transforms, std::string_view name) {
    const auto found = std::ranges::find(transforms, name, &Transform::Name);
    return found == transforms.end() ? nullptr : *found;
}

[[noreturn]] void FailUnknownObject(const Node& node, std::string_view name, std::string_view place,
                                    std::span<Transform* const> present) {
    std::vector<std::string_view> names;
    for (const Transform* transform : present) names.emplace_back(transform->Name());
    node.Fail("there is no object '{}' in '{}'{}", name, place, SuggestionFor(name, names));
}

Object& Descend(const Node& node, Object& start, std::string_view path) {
    // Each name is looked up from the object reached so far: "../Lamp/Bulb" goes to the parent, to
    // its child "Lamp" and on to "Bulb". An empty path gives the start itself.
    Transform* at = &start.GetTransform();
    while (!path.empty()) {
        const std::string_view name = TakeName(path);
        if (name == ".") continue;
        Transform* next = name == ".." ? at->Parent().Get() : Named(at->Children(), name);
        if (!next) FailUnknownObject(node, name, at->GetObject().Path(), at->Children());
        at = next;
    }
    return at->GetObject();
}

void CheckArguments(const Node& arguments, const Node* declared) {
    std::vector<std::string_view> names;
    // A template without parameters leaves the names empty, so any argument to it fails.
    if (declared) {
        for (const Node& parameter : declared->Entries()) names.emplace_back(parameter.Key());
    }
    for (const Node& argument : arguments.Entries()) {
        if (std::ranges::find(names, argument.Key()) == names.end())
            argument.FailUnknown("parameter", argument.Key(), names);
    }
}

// An authoring step that throws is a mistake in the data that it was given.
template <class Step>
void Blame(const Node& node, Step step) {
    try {
        step();
    } catch (const ContentError&) {
        // It already tells its own place, which is more exact than the node given here.
        throw;
    } catch (const std::exception& error) {
        node.Fail("{}", error.what());
    }
}

}  // namespace

void ObjectLoader::LoadScene(const Node& file) {
    file.AllowOnly({"objects"});
    for (const Node& object : file.At("objects").Items()) MakeObject(object, nullptr, nullptr);
    FillAll();
}

void ObjectLoader::LoadTemplate(const std::string& path, const Node* use) {
    // The last part of the path is a first name, which gives way to one in the template's file.
    ApplyTemplate(path, use, nullptr, m_scene.CreateObject(std::string(LastName(path))));
    FillAll();
}

Object& ObjectLoader::MakeObject(const Node& node, Transform* parent, Object* templateRoot) {
    const Node* source = node.Find("template");
    Object& object = m_scene.CreateObject(std::string(source ? LastName(source->Text()) : "Object"), parent);
    Apply(node, object, templateRoot);
    // Set after Apply, as the template may have brought a name of its own. Apply itself leaves the
    // name alone, because in an override the name only serves to find the object.
    if (const Node* name = node.Find("name")) object.SetName(name->Text());
    return object;
}

void ObjectLoader::Apply(const Node& node, Object& object, Object* templateRoot) {
    node.AllowOnly({"name", "template", "with", "parameters", "tag", "layer", "active", "position", "rotation", "scale",
                    "components", "children"});
    // The template comes first, and what the entry itself says is then laid over it. The entry's
    // own parts keep the templateRoot passed in, while those from the template get the object as
    // their root.
    if (const Node* source = node.Find("template")) {
        ApplyTemplate(source->Text(), source, node.Find("with"), object);
    } else if (const Node* arguments = node.Find("with")) {
        arguments->Fail("'with' gives a template's parameters, but there is no 'template'");
    }
    ApplyProperties(node, object);
    if (const Node* components = node.Find("components")) ApplyComponents(*components, object, templateRoot);
    if (const Node* children = node.Find("children")) ApplyChildren(*children, object, templateRoot);
}

void ObjectLoader::ApplyTemplate(const std::string& path, const Node* use, const Node* arguments, Object& object) {
    // Holds the templates that are being applied right now, not all that were used. Two siblings
    // may share a template, but A within B within A fails.
    if (std::ranges::find(m_openTemplates, path) != m_openTemplates.end())
        use->Fail("the template '{}' includes itself", path);

    const Node* file = &Templates::Get().File(path, use);
    const Node* parameters = file->Find("parameters");
    if (arguments) CheckArguments(*arguments, parameters);
    // Drafts point into this expanded copy until they are filled, so the loader keeps it, in a
    // container that must not move its elements as it grows.
    if (parameters) file = &m_expandedTemplates.emplace_back(file->WithParameters(arguments, parameters));

    m_openTemplates.push_back(path);
    // The object is its own template root here, so "~" in the file means this object even when
    // templates are nested.
    Apply(*file, object, &object);
    m_openTemplates.pop_back();
    // Taken from the expanded file, so the name can be a parameter too.
    if (const Node* name = file->Find("name")) object.SetName(name->Text());
}

void ObjectLoader::ApplyProperties(const Node& node, Object& object) {
    Transform& transform = object.GetTransform();
    // Only what is written is set, here and below, so the rest stays as the template left it.
    if (const Node* tag = node.Find("tag")) object.SetTag(Read<std::string>(*tag));
    if (const Node* layer = node.Find("layer")) object.SetLayer(Read<Layer>(*layer));
    if (const Node* active = node.Find("active")) object.SetActive(active->Bool());
    if (const Node* position = node.Find("position")) transform.SetLocalPosition(Read<Vec3>(*position));
    if (const Node* rotation = node.Find("rotation")) transform.SetLocalRotation(Read<Quat>(*rotation));
    if (const Node* scale = node.Find("scale")) transform.SetLocalScale(Read<Vec3>(*scale));
}

void ObjectLoader::ApplyComponents(const Node& list, Object& object, Object* templateRoot) {
    std::vector<Draft*> inherited;
    // These are the components that templates gave the object. Each must have come through
    // AddComponent, or `at` throws.
    for (const auto& component : object.Components()) inherited.push_back(m_draftOf.at(component.get()));

    for (const Node& node : list.Items()) {
        const auto [typeName, fields] = node.AsNamedType();
        const std::string_view label = LabelIn(fields);
        Draft* draft = FindOverridden(node, typeName, label, inherited);
        if (!draft) {
            draft = &AddComponent(node, typeName, object);
            draft->label = label;
        }
        // An override goes behind the template's own node, and Fill reads them in this order, so
        // the later one has the last word. The root is kept with each node, since "~" may mean
        // another object in the template than in its user.
        draft->fields.push_back({&node, templateRoot});
    }
}

// An entry overrides the template's component with its label; without one, the next of its type.
ObjectLoader::Draft* ObjectLoader::FindOverridden(const Node& node, std::string_view typeName, std::string_view label,
                                                  std::vector<Draft*>& inherited) {
    const auto typeOf = [](const Draft* draft) { return draft->component->Description()->Name(); };
    const auto found = label.empty() ? std::ranges::find(inherited, typeName, typeOf)
                                     : std::ranges::find(inherited, label, &Draft::label);
    if (found == inherited.end()) return nullptr;

    Draft* draft = *found;
    // Can only happen for a match by label, as the other search compares the types itself.
    if (typeOf(draft) != typeName) node.Fail("the template's '{}' is a {}", label, typeOf(draft));
    // Each inherited component is overridden once per list. With two of a type, the first
    // unlabelled entry takes the first, the second takes the other, and a third adds a new
    // component.
    inherited.erase(found);
    return draft;
}

ObjectLoader::Draft& ObjectLoader::AddComponent(const Node& node, std::string_view typeName, Object& object) {
    Component& component =
        object.Attach(Runtime::Current().Types().MakeNamedBy(node, typeName, &CastTo<Component>, "component"));
    // m_draftOf and the callers keep this address, so m_drafts must hold its elements in place
    // while it grows.
    Draft& draft = m_drafts.emplace_back(Draft{&component});
    m_draftOf[&component] = &draft;
    return draft;
}

// An entry overrides the template's child of that name, or the descendant at that path; any other is a new child.
void ObjectLoader::ApplyChildren(const Node& list, Object& object, Object* templateRoot) {
    Transform& transform = object.GetTransform();
    // Counted before the loop adds children, so that only the inherited ones can be overridden by
    // a plain name. Two entries with the same new name thus make two objects. This needs new
    // children to go to the end.
    const std::size_t inheritedCount = transform.Children().size();
    for (const Node& node : list.Items()) {
        const Node* name = node.Find("name");
        const bool isPath = name && name->Text().find('/') != std::string::npos;
        if (isPath || (name && Named(transform.Children().first(inheritedCount), name->Text()))) {
            // A path must lead to an object that exists. A wrong one fails in Descend and does not
            // make a child.
            Apply(node, Descend(*name, object, name->Text()), templateRoot);
        } else {
            MakeObject(node, &transform, templateRoot);
        }
    }
}

void ObjectLoader::FillAll() {
    // Where two roots share a name, the first keeps it, so "/Name" means that one.
    for (Transform* root : m_scene.Roots()) m_roots.try_emplace(root->Name(), &root->GetObject());
    // Filling may add components that are written in place; they are filled in their turn.
    for (std::size_t i = 0; i < m_drafts.size(); ++i) Fill(m_drafts[i]);
    // Waits until all components are filled, so that a hook may look at the others. An error is
    // put on the last node that wrote to the component.
    for (const Draft& draft : m_drafts)
        Blame(*draft.fields.back().node, [&] { TypeInfo::RunAuthoringEdit(*draft.component); });
}

void ObjectLoader::Fill(Draft& draft) {
    m_host = draft.component;
    // Before any field is read, so that the data wins over what the reset sets. An error goes to
    // the node that made the component.
    Blame(*draft.fields.front().node, [&] { TypeInfo::RunAuthoringReset(*m_host); });
    for (const auto& [node, templateRoot] : draft.fields) {
        m_templateRoot = templateRoot;
        const Node* fields = node->AsNamedType().second;
        // A bare type name has no fields, and the component stays as the reset left it.
        if (fields) Blame(*fields, [&] { ReadFields(*fields, *m_host->Description(), InstanceOf(*m_host), labelKey); });
    }
}

// Turns a reference into a pointer of the type that the caster stands for. A map is a component
// written in place, and a text is an object's path with an optional selector: "../Lamp:Light"
// looks for "Light" on "../Lamp", and ":Light" on the host itself.
void* ObjectLoader::Resolve(const Node& node, Caster caster, std::string_view typeName) {
    const auto require = [&](Component& component) {
        void* match = caster(component);
        if (!match) node.Fail("expected a {}, but '{}' is not one", typeName, component.Label());
        return match;
    };
    // The new component is only drafted at this point. Its fields are read in a later turn of
    // FillAll, so the reference may be stored before its target is filled.
    if (node.IsMap()) return require(AddInPlace(node));

    const std::string_view text = node.Text();
    const std::string_view path = text.substr(0, text.find(':'));
    const bool isTemplate = node.Tag() == "!template";
    if (!isTemplate && !node.Tag().empty()) node.FailExpected("an object's path");
    Object& object = isTemplate ? Templates::Get().Original(std::string(path), &node) : FindObject(node, path);

    // The path is shorter than the text only if there was a colon, which the + 1 skips.
    if (path.size() < text.size()) return require(Select(node, object, text.substr(path.size() + 1)));
    // The object itself may be what is asked for. Failing that, its own components are searched,
    // inactive ones too.
    if (void* itself = caster(object)) return itself;
    void* component = Detail::FindComponent(&object, Detail::Reach::Own, Inactive::Include, caster);
    if (!component) node.Fail("'{}' has no {}", object.Path(), typeName);
    return component;
}

Component& ObjectLoader::AddInPlace(const Node& node) {
    const auto [typeName, fields] = node.AsNamedType();
    // Goes on the object whose component is being filled, and takes over its template root below,
    // so paths within it start from the same places.
    Draft& draft = AddComponent(node, typeName, m_host->GetObject());
    draft.label = LabelIn(fields);
    draft.fields.push_back({&node, m_templateRoot});
    return *draft.component;
}

Object& ObjectLoader::FindObject(const Node& node, std::string_view path) const {
    // "/Name" starts at a root of the scene, "~" at the root of the template in which the
    // reference was written, and anything else at the host's object.
    if (path.starts_with('/')) {
        path.remove_prefix(1);
        Object& root = FindRoot(node, TakeName(path));
        return Descend(node, root, path);
    }
    if (path.starts_with('~')) {
        if (!m_templateRoot) node.Fail("'~' stands for a template's root, but this is not in a template");
        // Drops the "~" itself, so "~/Arm/Hand" goes on as "Arm/Hand".
        TakeName(path);
        return Descend(node, *m_templateRoot, path);
    }
    return Descend(node, m_host->GetObject(), path);
}

Object& ObjectLoader::FindRoot(const Node& node, std::string_view name) const {
    // FillAll fills this map before it reads any field, so the lookup is of use only from then on.
    const auto found = m_roots.find(name);
    if (found == m_roots.end()) FailUnknownObject(node, name, m_scene.Name(), m_scene.Roots());
    return *found->second;
}

// A selector is a component's label or type.
Component& ObjectLoader::Select(const Node& node, Object& object, std::string_view selector) const {
    std::vector<std::string_view> known;
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        const auto draft = m_draftOf.find(component.Get());
        // A component that this loader has not drafted has no label here and can be found by its
        // type alone.
        const std::string_view label = draft == m_draftOf.end() ? "" : draft->second->label;
        // The first match either way is taken, so a type's name reaches the first of two alike,
        // and the second needs a label.
        if ((!label.empty() && label == selector) || component->Description()->IsA(selector)) return *component;
        known.push_back(label.empty() ? component->Description()->Name() : label);
    }
    node.Fail("'{}' has no component '{}'{}", object.Path(), selector, SuggestionFor(selector, known));
}

}  // namespace Stage
