#pragma once

#include <ranges>
#include <string>
#include <vector>

#include "engine/animation/AnimatorName.h"
#include "engine/core/TypeInfo.h"

// Notes that tell an authoring tool how to offer a field. They have no effect on the game:
//
//     type.Field("triggerHash", &Bell::triggerHash).Annotate(HashAttribute("triggerName"));
namespace Wendrake {

// The choices come from the component that another field refers to.
class ComponentAttribute : public Stage::Annotation {
public:
    explicit ComponentAttribute(std::string propertyName) : m_componentPropertyName(std::move(propertyName)) {}

    const std::string& componentPropertyName() const { return m_componentPropertyName; }

private:
    std::string m_componentPropertyName;
};

class AnimatorBaseAttribute : public ComponentAttribute {
public:
    explicit AnimatorBaseAttribute(std::string propertyName = "animator")
        : ComponentAttribute(std::move(propertyName)) {}
};

class AnimatorLayerAttribute : public AnimatorBaseAttribute {};

class AnimatorParameterAttribute : public AnimatorBaseAttribute {
public:
    explicit AnimatorParameterAttribute(Stage::AnimatorParameterType type) : m_type(type) {}
    AnimatorParameterAttribute(std::string propertyName, Stage::AnimatorParameterType type)
        : AnimatorBaseAttribute(std::move(propertyName)), m_type(type) {}

    Stage::AnimatorParameterType type() const { return m_type; }

private:
    Stage::AnimatorParameterType m_type;
};

class MeshRendererBaseAttribute : public ComponentAttribute {
public:
    explicit MeshRendererBaseAttribute(std::string propertyName = "meshRenderer")
        : ComponentAttribute(std::move(propertyName)) {}
};

class MeshRendererMaterialAttribute : public MeshRendererBaseAttribute {};

class SkeletonRendererBaseAttribute : public ComponentAttribute {
public:
    explicit SkeletonRendererBaseAttribute(std::string propertyName = "skeletonRenderer")
        : ComponentAttribute(std::move(propertyName)) {}
};

class SkeletonSlotsAttribute : public SkeletonRendererBaseAttribute {};

// The field matters only while some boolean fields, named with spaces between them, are set.
struct ConditionalHideAttribute : Stage::Annotation {
    explicit ConditionalHideAttribute(std::string_view sourceFields, bool hideInInspector = false, bool inverse = false)
        : hideInInspector(hideInInspector), inverse(inverse) {
        for (const auto name : std::views::split(sourceFields, ' '))
            conditionalSourceFields.emplace_back(name.begin(), name.end());
    }

    std::vector<std::string> conditionalSourceFields;
    bool hideInInspector;
    bool inverse;
};

// The field matters only while an enumeration field has a certain value.
struct EnumConditionalHideAttribute : Stage::Annotation {
    EnumConditionalHideAttribute(std::string property, std::string value)
        : property(std::move(property)), value(std::move(value)) {}

    std::string property;
    std::string value;
};

// The field is the name hash of a string field.
class HashAttribute : public Stage::Annotation {
public:
    explicit HashAttribute(std::string stringField) : m_stringField(std::move(stringField)) {}

    const std::string& stringField() const { return m_stringField; }

private:
    std::string m_stringField;
};

// Several enumerators may be chosen at once.
struct EnumFlagAttribute : Stage::Annotation {};
// A number with buttons to step it.
struct IncrementerAttribute : Stage::Annotation {};
// A set of item properties.
struct PropertiesMaskAttribute : Stage::Annotation {};

}  // namespace Wendrake
