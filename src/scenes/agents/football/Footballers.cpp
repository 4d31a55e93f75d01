/*
 * Chooses who chases the ball and which node of the path play heads for. Every frame it finds the
 * node nearest to the ball, hands the one to aim for to all the footballers, and then sends the
 * nearest of them after the ball. A pass comes back through OnShoot, which frees the chaser's
 * place and bars the passer from it until somebody else passes. The next frame then picks a new
 * chaser.
 */
#include "scenes/agents/football/Footballers.h"

#include "engine/Stage.h"
#include "engine/maths/Ground.h"
#include "scenes/agents/football/Ball.h"

namespace Wendrake {
namespace {

using Stage::Ref;
using State = FootballerAgent::State;

// The first of the nearest to the ground under the ball; the very first when all are gone or skipped.
template <class Part>
int IndexOfNearest(const std::vector<Ref<Part>>& parts, const Ball& ball, const Ref<Part>& skipped = {}) {
    // `parts` must not be empty, or the index returned would be past the end; both callers see to
    // that.
    const Stage::Vec3 point = Stage::Horizontal(ball.Position());
    const auto nearest = std::ranges::min_element(parts, {}, [&](const Ref<Part>& part) {
        if (!part || part == skipped) return Stage::infinity;
        return Stage::SquaredLength(part->GetTransform().Position() - point);
    });
    return static_cast<int>(nearest - parts.begin());
}

}  // namespace

void Footballers::Describe(Stage::Type<Footballers>& type) {
    type.Base<AgentsManager>()
        .Field("m_settings", &Footballers::m_settings)
        .Field("nearestNode", &Footballers::nearestNode)
        .Field("targetNodeAdd", &Footballers::targetNodeAdd)
        .Operation("SetForcedTarget", &Footballers::SetForcedTarget)
        .Operation("SetActive", &Footballers::SetActive);
}

template <class Action>
void Footballers::ForEachFootballer(Action action) const {
    for (const Ref<GenericAgent>& agent : m_agents) {
        if (agent) action(*agent.As<FootballerAgent>());
    }
}

void Footballers::SpecificStart() {
    // The nodes are taken once, in the order of the path's children, which is the order of play.
    if (m_settings.path) m_nodes.assign(m_settings.path->Children().begin(), m_settings.path->Children().end());
    ForEachFootballer([this](FootballerAgent& footballer) {
        footballer.shoot.Join(this, &Footballers::OnShoot);
        m_lineUp.emplace_back(&footballer);
    });
    if (m_settings.awareOfPlayer) m_player = Stage::FindTagged("Player");
}

void Footballers::SetForcedTarget(Ref<Stage::Transform> target) {
    ForEachFootballer([&](FootballerAgent& footballer) { footballer.forcedTarget = target; });
}

void Footballers::SetActive(bool enabled) {
    if (enabled) {
        ForEachFootballer([](FootballerAgent& footballer) { footballer.SetEnabled(true); });
    } else {
        ForEachFootballer([](FootballerAgent& footballer) { Stage::Destroy(Ref<Stage::Component>(&footballer)); });
        // Both lists are emptied so that later frames do not deal with destroyed footballers.
        // Switching on again therefore finds nobody to run.
        m_agents.clear();
        m_lineUp.clear();
    }
    SetEnabled(enabled);
}

void Footballers::OnFrame() {
    // The path comes first, because a footballer entering its chase checks whether it has a node
    // to aim for.
    if (!m_nodes.empty()) FollowPath();
    SetChaser(PlayerHasBall() ? nullptr : NearestToBall());
}

void Footballers::FollowPath() {
    const int last = static_cast<int>(m_nodes.size()) - 1;
    // With five nodes, a nearest index of 1 and targetNodeAdd 1, the current node is 2 and the
    // target is 3. A nearest index of 4 would give 5, is held at 4, and leaves no target.
    const int current = Stage::Clamp(IndexOfNearest(m_nodes, *m_settings.ball) + targetNodeAdd, 0, last);
    if (m_nodes[current] == m_currentNode) return;
    m_currentNode = m_nodes[current];
    const Ref<Stage::Transform> next = current < last ? m_nodes[current + 1] : nullptr;
    ForEachFootballer([&](FootballerAgent& footballer) { footballer.target = next; });
}

bool Footballers::PlayerHasBall() const {
    if (!m_settings.awareOfPlayer || !m_player) return false;
    const float distance = Stage::Distance(m_settings.ball->Position(), m_player->GetTransform().Position());
    return distance < m_settings.playerIsChasingDistance;
}

Ref<FootballerAgent> Footballers::NearestToBall() const {
    if (m_lineUp.empty()) return nullptr;
    // The last passer is skipped, yet a footballer alone in the line-up still gets the ball back,
    // since index 0 is the answer when nobody else is left.
    const Ref<FootballerAgent> nearest = m_lineUp[IndexOfNearest(m_lineUp, *m_settings.ball, m_nearestExclude)];
    // If the nearest has not been launched, nobody chases; the next nearest is not tried.
    return nearest && nearest->IsLaunched() ? nearest : nullptr;
}

void Footballers::SetChaser(Ref<FootballerAgent> chaser) {
    if (chaser != m_chasingPlayer) {
        m_chasingPlayer = chaser;
        // Everyone goes back to waiting before the new chaser is sent, so the old one gives up and
        // there is a single chaser at a time.
        ForEachFootballer([](FootballerAgent& footballer) { footballer.SetState(State::WaitingForBall); });
    }
    // A chase is entered only once, because entering it again would reset the count of touches and
    // draw the aim anew.
    if (chaser && chaser->GetState() != State::ChasingBall) chaser->SetState(State::ChasingBall);
}

void Footballers::OnShoot() {
    // With the place empty, the next chaser counts as a change in SetChaser, even on the very next
    // frame.
    m_nearestExclude = std::exchange(m_chasingPlayer, nullptr);
    ForEachFootballer([](FootballerAgent& footballer) {
        footballer.SetState(State::Waiting);
        footballer.forcedTarget = nullptr;
    });
}

}  // namespace Wendrake
