/*
 * Lays a tune out as a row of marks inside a holder and slides the holder left until the next note
 * lies at the fixed partition mark. The marks must exist before anything scrolls, because target
 * positions are read from them and not from the notes. In each frame CustomUpdate counts down the
 * allowed pause, fails a missed note on a timed piano, and then scrolls. Key presses move the
 * current note on, which moves the scrolling target. A looping tune never reaches the base class's
 * ending: the holder jumps back by one repetition.
 */
#include "scenes/levels/piano/PianoWithGUI.h"

#include "engine/Stage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace Wendrake {
namespace {

constexpr float secondsPerMinute = 60;
constexpr float leadInSpeedFactor = 10;  // until the first key
constexpr Stage::Vec2 topLeft{0, 1};

}  // namespace

void PianoWithGUI::Describe(Stage::Type<PianoWithGUI>& type) {
    type.Base<PianoManager>()
        .Field("pianoType", &PianoWithGUI::pianoType)
        .Field("TimedPermissivity", &PianoWithGUI::TimedPermissivity)
        .Field("loop", &PianoWithGUI::loop)
        .Field("loopEcart", &PianoWithGUI::loopEcart)
        .Field("reachInstant", &PianoWithGUI::reachInstant)
        .Field("NotesEcart", &PianoWithGUI::NotesEcart)
        .Field("effectiveNoteEcart", &PianoWithGUI::effectiveNoteEcart)
        .Field("startingOffset", &PianoWithGUI::startingOffset)
        .Field("partitionMark", &PianoWithGUI::partitionMark)
        .Field("resetOnFail", &PianoWithGUI::resetOnFail)
        .Operation("GeneratePartitionNotes", &PianoWithGUI::GeneratePartitionNotes)
        .Operation("DebugModeActivatePiano", &PianoWithGUI::DebugModeActivatePiano);
}

void PianoWithGUI::OnCreate() {
    // Needed before the marks are generated, as SetHolderX works on this reference.
    m_partitionHolder = &Stage::RectTransform::Of(partitionHolder->GetObject());
    modifiedPartitionSpeed = CurrentPartition().Bpm;
    GeneratePartitionNotes();
}

void PianoWithGUI::GeneratePartitionNotes() {
    const PianoPartition& partition = CurrentPartition();
    // The references go first, then the marks and any repetitions below the holder. Destruction
    // has to be immediate, because the loop ends only when the child count drops to 0.
    notes.clear();
    while (partitionHolder->ChildCount() > 0) Stage::DestroyNow(&partitionHolder->Child(0).GetObject());
    // Any scrolling left in the holder would shift the local position of the mark measured next.
    SetHolderX(0);

    const float markX = partitionHolder->PointToLocal(partitionMark->GetTransform().Position()).x;
    // The marks are anchored to the left edge, so the position is taken relative to the
    // rectangle's own x: a mark at -300 in a rectangle starting at -400, with an offset of 100,
    // puts the first note at 200.
    float x = markX - m_partitionHolder->LocalRect().x + startingOffset.x;
    for (const PianoNote& note : partition.notes) {
        notes.push_back(MakeMark(note, x));
        // A space of 500 is half a beat, or 40 units when NotesEcart.x is 80.
        x += note.spaceToNextNote_ms / PianoNote::gapsPerBeat * NotesEcart.x;
    }
    if (loop && !notes.empty()) AddRepetitions();
}

Stage::Ref<Stage::RectTransform> PianoWithGUI::MakeMark(const PianoNote& note, float x) const {
    const Stage::Ref<Stage::Object> mark = Stage::Copy(*notePrefab, partitionHolder);
    mark->GetTransform().SetLocalScale(Stage::Vec3(1));
    mark->GetComponent<Stage::UiImage>()->color = note.GetNoteColor();

    Stage::RectTransform& rectangle = Stage::RectTransform::Of(*mark);
    rectangle.SetAnchors(topLeft, topLeft);
    // Rows count downwards from the top, hence the minus signs. With the default spacing Orange
    // lies at -75 and Cyan at -200.
    rectangle.SetAnchoredPosition({x, -startingOffset.y - NotesEcart.y * static_cast<float>(note.Key() + 1)});
    return &rectangle;
}

// With a copy of the marks on either side, the holder can jump by one repetition unseen.
void PianoWithGUI::AddRepetitions() {
    const float beats = CurrentPartition().GetPartitionLenght() / PianoNote::gapsPerBeat;
    Stage::Log::Info("Partition computed lenght = {}", beats * NotesEcart.x);
    // Measured from first mark to last, so the last note's own space is left out and loopEcart
    // alone sets the gap to the next repetition. Marks at 0, 80 and 160 give 160, and with a
    // loopEcart of 100 the tune repeats every 260 units.
    m_partitionLength = OffsetOfNote(NoteCount() - 1);
    Stage::Log::Info("Partition observed length = {}", m_partitionLength);

    const Stage::Ref<Stage::Object> after = Stage::Copy(partitionHolder->GetObject(), partitionHolder->Parent());
    PlaceRepetition(*after, "Notes After", m_partitionLength + loopEcart);
    // Copied from the first copy, because the holder itself now contains that copy and would bring
    // it along.
    PlaceRepetition(*Stage::Copy(*after, partitionHolder), "Notes Before", -(m_partitionLength + loopEcart));
}

void PianoWithGUI::PlaceRepetition(Stage::Object& repetition, const std::string& name, float x) const {
    repetition.SetName(name);
    repetition.GetTransform().SetParent(partitionHolder, Stage::Keep::LocalPose);
    repetition.GetTransform().SetLocalPosition(Stage::Axis::right * x);
}

void PianoWithGUI::SetPianoVisibility(bool visibility) {
    // Asked first, so that a missing partition does not leave the player locked before an empty piano.
    if (visibility) modifiedPartitionSpeed = CurrentPartition().Bpm;
    PianoManager::SetPianoVisibility(visibility);
    SetHolderX(0);
}

bool PianoWithGUI::OnKeyPressed(int index) {
    // The distance shrinks to 0 as the holder reaches its target. With a mark 20 wide, a press at
    // distance 30 is ignored without counting as a failure, and one at 15 goes on to the base
    // class.
    const bool tooEarly = pianoType == PianoType::Timed && DistanceToNextNote() > partitionMark->Width();
    if (tooEarly || !PianoManager::OnKeyPressed(index)) return false;
    if (CurrentNote().NewSpeed_bpm > 0) modifiedPartitionSpeed = CurrentNote().NewSpeed_bpm;
    return true;
}

// Either starts the tune over or, with resetOnFail off and no force, only skips the current note.
// The tempo returns to the tune's own in both cases.
void PianoWithGUI::ResetProgression(bool forceReset) {
    if (resetOnFail || forceReset) {
        PianoManager::ResetProgression(forceReset);
    } else {
        // Without a fresh countdown, one long pause would skip every note that is left.
        timerBetweenTaps = timeBeweenTaps;
        GoToNextNote();
    }
    modifiedPartitionSpeed = CurrentPartition().Bpm;
}

void PianoWithGUI::OnPartitionFinished() {
    if (!loop) return PianoManager::OnPartitionFinished();
    currentNoteIndex = 0;
    const float oldX = HolderX();
    // With a length of 160 and a loopEcart of 100, a holder at -260 jumps to 0, where the copy
    // before the tune shows the same marks in the same places.
    SetHolderX(oldX + m_partitionLength + loopEcart);
    Stage::Log::Info("Partition lenght = {} | Old pos = {} | NewPos = {}", m_partitionLength, oldX, HolderX());
}

void PianoWithGUI::CustomUpdate() {
    if (!isVisible || NoteCount() == 0) return;
    // Each step may skip the last note, and so finish the tune.
    if (!PartitionFinished) CountDownPause();
    if (!PartitionFinished && pianoType == PianoType::Timed) FailMissedNote();
    if (!PartitionFinished) Scroll();
}

void PianoWithGUI::CountDownPause() {
    // A limit of 0 or less allows pauses of any length, and none is counted before playing starts.
    if (timeBeweenTaps <= 0 || !playing) return;
    timerBetweenTaps -= Stage::Time::Delta();
    if (timerBetweenTaps <= 0) ResetProgression(false);
}

void PianoWithGUI::FailMissedNote() {
    // Renewed in each frame, so on a timed piano the pause limit can run out only if a single
    // frame lasts as long as the limit.
    timerBetweenTaps = timeBeweenTaps;
    const float distance = DistanceToNextNote();
    // Scroll stops exactly at the target, so a missed note is failed in the frame after the holder
    // arrives there.
    if (!playing || distance > 0) return;
    Stage::Log::Info("Fail dist = {}", distance);
    Fail();
}

void PianoWithGUI::Scroll() {
    // At 60 beats a minute and 80 units a beat the holder moves 80 units a second, or 800 before
    // the first key.
    const float beatsPerSecond = modifiedPartitionSpeed / secondsPerMinute * (playing ? 1 : leadInSpeedFactor);
    const float step = beatsPerSecond * NotesEcart.x * Stage::Time::Delta();
    // MoveTowards does not overshoot, which is what makes a self-paced piano wait at each note.
    SetHolderX(Stage::MoveTowards(HolderX(), NextNotePosition(), reachInstant ? Stage::infinity : step));
    reachInstant = false;
}

float PianoWithGUI::HolderX() const {
    return m_partitionHolder->AnchoredPosition().x;
}

void PianoWithGUI::SetHolderX(float x) const {
    m_partitionHolder->SetAnchoredPosition({x, m_partitionHolder->AnchoredPosition().y});
}

// Throws if the index has no mark, so the marks must be generated again when notes are added to
// the tune.
float PianoWithGUI::OffsetOfNote(int index) const {
    return notes.at(index)->AnchoredPosition().x - notes.front()->AnchoredPosition().x;
}

float PianoWithGUI::NextNotePosition() const {
    // Half a width of grace centres the playing window on the mark. The first note gets none, so
    // the holder rests with that note right at the mark. With a starting offset of 100 and a width
    // of 20, a note 160 along has its target at -270.
    const float grace = currentNoteIndex == 0 ? 0 : partitionMark->Width() / 2;
    return -(startingOffset.x + OffsetOfNote(currentNoteIndex) + grace);
}

}  // namespace Wendrake
