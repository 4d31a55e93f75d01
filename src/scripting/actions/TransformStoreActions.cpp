/*
 * Saves transforms as text in the preferences and reads them back. Storing runs each paired
 * transform through Encode(); restoring checks the prefix, has Decode() parse all ten numbers, and
 * only then touches the transform. Both directions share the prefix and the separator table, so a
 * change to either makes texts already stored unreadable.
 */
#include "scripting/actions/TransformStoreActions.h"

#include <charconv>

#include "engine/Stage.h"
#include "engine/core/Preferences.h"

namespace Tamberlo::Loomwork::Actions {
namespace {

constexpr std::string_view prefix = "Tr°";

// Position, rotation and scale; and what the stored text has after each number.
using Pose = std::array<float, 10>;
// A position of 1.5, 2.5, 3.5 starts the text as "Tr°1.5;2.5;3.5°"; the rotation's four numbers
// and the scale's three follow. The last entry is empty because nothing comes after the final
// number.
constexpr std::string_view separators[] = {";", ";", "°", ";", ";", ";", "°", ";", ";", ""};

std::string Encode(const Stage::Transform& transform) {
    const Stage::Vec3 position = transform.Position();
    const Stage::Quat rotation = transform.Rotation();
    const Stage::Vec3 scale = transform.LocalScale();
    const Pose pose{position.x, position.y, position.z, rotation.x, rotation.y,
                    rotation.z, rotation.w, scale.x,    scale.y,    scale.z};

    std::string text(prefix);
    for (std::size_t i = 0; i < pose.size(); ++i) text += fmt::format("{}{}", pose[i], separators[i]);
    return text;
}

std::optional<Pose> Decode(std::string_view numbers) {
    Pose pose;
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const auto [end, error] = std::from_chars(numbers.begin(), numbers.end(), pose[i]);
        numbers = {end, numbers.end()};
        // std::from_chars accepts "inf" and "nan", hence the check for finite values. The view
        // already starts behind the number here, so the separator can be tested directly.
        if (error != std::errc() || !std::isfinite(pose[i]) || !numbers.starts_with(separators[i])) return std::nullopt;
        numbers.remove_prefix(separators[i].size());
    }
    // The empty last separator matches anything, so text left over after the tenth number is
    // caught here.
    return numbers.empty() ? std::optional(pose) : std::nullopt;
}

void Restore(const std::string& key, Stage::Ref<Stage::Transform> transform) {
    const std::string text = Stage::Preferences::String(key);
    if (!text.starts_with(prefix)) return Stage::Log::Error("Key {} not in the good format", key);
    const std::optional<Pose> pose = Decode(std::string_view(text).substr(prefix.size()));
    // Text with the right prefix but bad numbers is skipped without a log entry, and the transform
    // stays as it was.
    if (!pose || !transform) return;

    const auto [x, y, z, turnX, turnY, turnZ, turnW, scaleX, scaleY, scaleZ] = *pose;
    transform->SetPosition({x, y, z});
    // The quaternion takes w first, while the stored text has it last.
    transform->SetRotation({turnW, turnX, turnY, turnZ});
    transform->SetLocalScale({scaleX, scaleY, scaleZ});
}

}  // namespace

void TransformStoreAction::Describe(Stage::Type<TransformStoreAction>& type) {
    type.Field("keys", &TransformStoreAction::keys).Field("variables", &TransformStoreAction::variables);
}

Stage::Ref<Stage::Transform> TransformStoreAction::TransformAt(std::size_t index) const {
    return index < variables.size() ? *variables[index] : nullptr;
}

void PlayerPrefStoreTransform::OnEnter() {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (const auto transform = TransformAt(i)) Stage::Preferences::SetString(*keys[i], Encode(*transform));
    }
    Finish();
}

void PlayerPrefRestoreTransform::OnEnter() {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string key = *keys[i];
        if (!key.empty() && Stage::Preferences::Has(key)) Restore(key, TransformAt(i));
    }
    // Deleting waits for a loop of its own, so a key listed twice can restore both of its
    // transforms.
    for (const auto& key : keys) Stage::Preferences::Delete(*key);
    Finish();
}

}  // namespace Tamberlo::Loomwork::Actions
