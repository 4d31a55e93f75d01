/*
 * Turns what a test wants of the story into taps, keys and waits. The waits go through RunUntil,
 * which also notices when the player is called away, and WaitFor passes a failed one to GiveUp.
 * That either throws or, with skipsWhatIsMissing, returns, so code after a wait may run without
 * the thing it waited for. Texts are found by their English words through one shared phrasebook,
 * and both taps and walks first check what lies under the point on the screen.
 */
#include "Player.h"

#include <cstdlib>

#include "Phrasebook.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHits.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/Picture.h"
#include "world/flow/SceneController.h"
#include "world/save/GameDataManager.h"
#include "world/text/Language.h"

namespace Testing {
namespace {

using namespace Stage;

constexpr float nearEnough = 0.5f;
constexpr float secondsBetweenTaps = 0.8f;
constexpr float screenMargin = 0.06f;
constexpr float shortPatience = 15;
constexpr float legibleAlpha = 0.9f;

bool Says(const Text& shown, std::string_view words, const std::string& language) {
    // Built at the first question and shared by all players from then on, as it reads through the
    // sample's sources.
    static Phrasebook phrasebook;
    return phrasebook.Says(shown.Content(), words, language);
}

// A talk goes on in the language that it began in, whatever the game has been switched to since.
bool SaysInAnyLanguage(const Text& shown, std::string_view words) {
    for (int language = 0; language < Wendrake::Language::count(); ++language) {
        if (Says(shown, words, Wendrake::Language::GetLanguageNameAt(language))) return true;
    }
    return false;
}

bool IsOnScreen(Vec2 point) {
    return Rect::FromCorners(Vec2(0), Screen::Size()).Contains(point);
}

// A control drawn over the ground, or an object standing on it, is hit instead and makes the point
// unfit for a walking tap.
bool IsBareGround(Vec2 point) {
    const PointerHit hit = HitAt(point);
    return hit.object && !hit.isUi && hit.object->GetTransform().Root().Name() == "Ground";
}

// The point of the screen nearest to a place at which nothing, such as a button or the traveller, covers the ground.
std::optional<Vec2> GroundTowards(Vec3 place) {
    constexpr int rings = 12, ringSpacing = 16;  // pixels
    const Vec2 wanted = Camera::Main()->WorldToScreenPoint(place);
    // A place out of view is drawn in to the margin, so that the tap still leads towards it. On a
    // screen 1000 pixels wide, x is kept between 60 and 940.
    const Vec2 inView = glm::clamp(wanted, Screen::Size() * screenMargin, Screen::Size() * (1 - screenMargin));
    // Looks outwards from the wanted point in steps of 16 pixels, up to 11 * 16 = 176, trying
    // below, right, left and above at each distance.
    for (int ring = 0; ring < rings; ++ring) {
        for (const Vec2& side : {Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1)}) {
            const Vec2 point = inView + side * static_cast<float>(ring * ringSpacing);
            if (IsOnScreen(point) && IsBareGround(point)) return point;
        }
    }
    return std::nullopt;
}

// The hit may be a child of the object, such as the label on a button. An object that something
// else covers fails, and so does a control that is not interactable.
bool CanBeTouched(const Object& object) {
    const Vec2 point = Hand::ScreenPointOf(object);
    const Ref<Object> hit = HitAt(point).object;
    const auto control = object.GetComponent<Selectable>();
    return IsOnScreen(point) && hit && hit->GetTransform().IsWithin(object.GetTransform()) &&
           (!control || control->IsInteractable());
}

}  // namespace

void Player::Open(std::string_view scene) {
    Scenes::Load(scene);
    WaitForScene(scene);
}

void Player::Launch() {
    Scenes::Load(Scenes::InBuild().front());
    WaitForScene("Title");
}

void Player::WaitFor(std::string_view what, const Condition& condition, float seconds) {
    if (!RunUntil(condition, Patience(seconds))) GiveUp(what);
}

void Player::WaitForScene(std::string_view name) {
    // One frame runs before the first look, so that the condition is not judged on the very state
    // that the call found.
    game.Step();
    WaitFor(name, [name] { return Scenes::Active().Name() == name && !IsPageTurning(); });
}

void Player::WaitForPageTurn(float seconds) {
    WaitFor("the page to turn", IsPageTurning, seconds);
}

void Player::WaitForText(std::string_view text, float seconds) {
    WaitFor(
        fmt::format("the text '{}'", text), [&] { return Reads(text); }, seconds);
}

void Player::WalkTo(Vec3 place, const Condition& until) {
    place.y = 0;
    // Heights are left out on both sides, so the distance is measured along the ground. A given
    // condition replaces this check altogether: standing at the place does not end such a walk.
    const auto isThere = [&] { return until ? until() : Distance(Position() * Vec3(1, 0, 1), place) <= nearEnough; };
    // Patience is counted in rounds of 0.8 s, about fifty for 40 s. A round that finds no bare
    // ground makes no tap but is still counted, which lets a passing cover or lock go by.
    for (float walked = 0; !isThere(); walked += secondsBetweenTaps) {
        if (walked > Patience(patience)) return GiveUp(fmt::format("a way to ({}, {})", place.x, place.z));
        if (const auto point = GroundTowards(place)) hand.Tap(*point);
        RunUntil(isThere, secondsBetweenTaps);
    }
}

void Player::WalkTo(std::string_view path, const Condition& until) {
    WalkTo(game.Find(path).GetTransform().Position(), until);
}

void Player::LeaveByTheArch() {
    WaitFor("the way out", [] { return bool(FindObject("/Exit")); });
    WalkTo("/Exit", IsPageTurning);
}

void Player::LeaveForTheTitle() {
    constexpr int mostPresses = 5;
    // A time scale of 0 is the sign that the game is paused. Pressing stops there, since one more
    // press could close the menu that is needed next.
    for (int presses = 0; presses < mostPresses && Time::Scale() > 0; ++presses) {
        hand.TapKey(Key::Escape);
        game.Run(1);
    }
    Tap("Pause/To the title");
    WaitForScene("Title");
}

void Player::TapButton(std::string_view label) {
    TapWhenInReach(label, [&] { return FindText(label, true); });
}

void Player::Tap(std::string_view path) {
    TapWhenInReach(path, [path] { return FindObject(path); });
}

void Player::TapWhenInReach(std::string_view what, const std::function<Ref<Object>()>& find) {
    Ref<Object> object;
    WaitFor(fmt::format("'{}' to be in reach", what), [&] { return (object = find()) && CanBeTouched(*object); });
    // With skipsWhatIsMissing the wait can end with nothing found.
    if (object) hand.Tap(*object);
}

void Player::Swipe(Vec2 from, Vec2 to, float seconds) {
    hand.Drag(from * Screen::Size(), to * Screen::Size(), RoundToInt(seconds / frameTime));
}

// Takes the first running text that has the words, is nearly opaque with its groups counted in,
// and has its point on the screen. With onControl the result is the control around the text, not
// the text itself; a match whose control cannot be touched is passed over and the search goes on.
Ref<Object> Player::FindText(std::string_view text, bool onControl) const {
    for (const Ref<Text>& shown : FindComponents<Text>()) {
        Object& object = shown->GetObject();
        if (!shown->IsRunning()) continue;
        if (!(readsAnyLanguage ? SaysInAnyLanguage(*shown, text) : Says(*shown, text, Wendrake::Language::lang()))) {
            continue;
        }
        if (GroupEffect::On(object).alpha < legibleAlpha || !IsOnScreen(Hand::ScreenPointOf(object))) continue;
        if (!onControl) return &object;
        const auto control = object.GetComponentInParents<Selectable>();
        if (control && CanBeTouched(control->GetObject())) return &control->GetObject();
    }
    return {};
}

void Player::TakePicture(std::string_view name) {
    const char* folder = std::getenv("WENDRAKE_PICTURES");
    if (!folder || skipsWhatIsMissing) return;
    const std::string file = fmt::format("{}-{:02}-{}.png", Scenes::Active().Name(), ++m_pictures, name);
    Files::Replace(std::filesystem::path(folder) / file, Picture::Take().Pixels().ToPng());
}

Vec3 Player::Position() const {
    return game.Find("/Player").GetTransform().Position();
}

bool Player::IsPageTurning() {
    return Wendrake::SceneController::instance()->IsBusy();
}

int Player::Checkpoint() {
    return Wendrake::GameDataManager::instance()->CurrentCheckpointID();
}

bool Player::RunUntil(const Condition& condition, float seconds) {
    // Being called away ends the run as soon as it is noticed, and is asked first, so the
    // condition is not evaluated after that. The exception is thrown only once the game's own loop
    // has returned.
    const bool hasCome = game.RunUntil([&] { return isCalledAway() || condition(); }, seconds);
    if (isCalledAway()) throw CalledAway();
    return hasCome;
}

float Player::Patience(float seconds) const {
    // A forgiving player cuts the usual 40 s to 15, while a shorter wait keeps its length.
    return skipsWhatIsMissing ? std::min(seconds, shortPatience) : seconds;
}

void Player::GiveUp(std::string_view what) {
    if (skipsWhatIsMissing) {
        // A line that has been hurried by a tap waits for another.
        const Ref<Object> arrow = FindObject("Force Button");
        if (arrow && CanBeTouched(*arrow)) hand.Tap(*arrow);
        return;
    }
    // The picture is taken before the throw, while the scene still shows what the player was stuck
    // at.
    TakePicture("stuck");
    throw std::runtime_error(fmt::format("Waited in vain for {} in '{}'", what, Scenes::Active().Name()));
}

}  // namespace Testing
