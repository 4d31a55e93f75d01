/*
 * Checks that attributes annotated onto a reflected field can be read back, with their contents,
 * from the field's description.
 */
#include <gmock/gmock.h>

#include "engine/core/Type.h"
#include "toolkit/utilities/InspectorAttributes.h"

namespace Wendrake {
namespace {

struct Bell {
    static void Describe(Stage::Type<Bell>& type) {
        type.Field("trigger", &Bell::trigger)
            .Annotate(AnimatorParameterAttribute(Stage::AnimatorParameterType::Trigger))
            .Annotate(ConditionalHideAttribute("rings swings", true));
    }

    int trigger = 0;
};

TEST(InspectorAttributesTest, AToolFindsThemOnTheFieldsDescription) {
    Bell bell;
    // The notes keep the order of the Annotate calls, so index 0 is the animator one and index 1
    // the hiding one.
    const auto& notes = Stage::TypeOf<Bell>().FindField(&bell, "trigger").field->annotations;
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(dynamic_cast<const ComponentAttribute&>(*notes[0]).componentPropertyName(), "animator");
    // The single string "rings swings" is split at its space into two source fields.
    EXPECT_THAT(dynamic_cast<const ConditionalHideAttribute&>(*notes[1]).conditionalSourceFields,
                testing::ElementsAre("rings", "swings"));
}

}  // namespace
}  // namespace Wendrake
