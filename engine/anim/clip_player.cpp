/*
 * Plays named clips by weight and writes the blended result to child transforms and component
 * properties. Play and CrossFade only set up times and fades on the ClipState objects; the poses
 * change in Advance, which moves each playing state on, lets applyPoses sum the weighted samples,
 * retires the states that ended or faded out, and sends the gathered events last. States are bound
 * to scene objects by name when they first add to a pose, and those bindings are kept for later
 * frames. The order inside Advance matters: a clip's last pose needs its state still playing, and
 * event handlers may change the list of states.
 */
#include "engine/anim/clip_player.h"

#include "engine/anim/animation_system.h"
#include "engine/assets/component_registry.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qg
{

namespace
{
// Bounds the whole extra passes that one step walks for events; the passes beyond it raise none.
constexpr int MAX_LOOPS_PER_STEP = 1000; // a tiny loop under a huge step
}

// The clip must not be null, which AddClip sees to.
ClipState::ClipState(std::shared_ptr<const AnimationClip> clip) : clip(std::move(clip))
{
    // The parameter of the same name has been moved from, so the member is read through this. The
    // mode is copied because the clip is shared and const, while each player may change its own.
    wrapMode = this->clip->wrapMode;
}

// A non-looping clip is rewound by Play, so a time meant for it has to be set after Play.
void ClipState::SetTime(float seconds)
{
    time = seconds;
    if (wrapMode == WrapMode::Loop && clip->length > 0.0f)
    {
        // For a length of 0.5, 1.2 becomes 0.2, while -0.2 stays negative after fmod and becomes
        // 0.3 by the addition below.
        time = std::fmod(time, clip->length);
        if (time < 0.0f)
            time += clip->length;
    }
    else if (wrapMode == WrapMode::Once)
        time = std::clamp(time, 0.0f, clip->length);
    finished = false;
    // A state that is already playing must not raise the event at the new time in its next step.
    fresh = false;
}

void ClipState::rewind()
{
    time = startTime();
    finished = false;
}

void ClipState::begin()
{
    // A state that is already playing keeps its fresh flag, so that the event at its start is not
    // raised twice.
    if (!playing)
    {
        fresh = time == startTime();
        playing = true;
    }
}

// Leaves the time alone: Pause uses this by itself, and the callers that also want the clip back
// at its start call rewind after it.
void ClipState::stop()
{
    playing = false;
    weight = 0.0f;
    fadeRate = 0.0f;
    fadeTarget = 0.0f;
    fresh = false;
}

float ClipState::sampleTime() const
{
    // A ClampForever clip's time runs on past its ends, so it is held inside the clip only for
    // sampling.
    return std::clamp(time, 0.0f, clip->length);
}

// The bindings point into the source's object, so the copy drops them and binds to its own
// children when it next poses. The set of warned events and the scratch lists start empty.
ClipPlayer::ClipPlayer(const ClipPlayer& other) : Component(other), states(other.states)
{
    for (ClipState& s : states)
    {
        s.bound = false;
        s.transformBindings.clear();
        s.floatBindings.clear();
    }
}

void ClipPlayer::AddClip(std::shared_ptr<const AnimationClip> clip)
{
    // A null clip is ignored.
    if (!clip)
        return;
    for (ClipState& s : states)
        if (s.Name() == clip->name)
        {
            // Replacing resets the whole state, so time, weight, speed and bindings of the old
            // clip are gone and it no longer plays.
            s = ClipState(std::move(clip));
            return;
        }
    // May move the whole list, after which pointers from an earlier GetState no longer hold.
    states.emplace_back(std::move(clip));
}

ClipState* ClipPlayer::GetState(std::string_view name)
{
    for (ClipState& s : states)
        if (s.Name() == name)
            return &s;
    return nullptr;
}

const ClipState* ClipPlayer::GetState(std::string_view name) const
{
    return const_cast<ClipPlayer*>(this)->GetState(name);
}

// Shared by Play (fade 0) and CrossFade. An unknown name returns before anything is touched, so
// what is playing goes on.
bool ClipPlayer::start(std::string_view name, float fadeSeconds)
{
    ClipState* target = GetState(name);
    if (!target)
        return false;
    // Finished is tested as well because a once clip may have been switched to Loop after it
    // ended; it then starts over too.
    if (target->finished || target->wrapMode != WrapMode::Loop)
    {
        target->rewind();
        // Lets begin set fresh again, so that the event at the start is raised once more. The
        // weight is kept, so a clip caught in mid-fade goes on from there without a jump.
        target->playing = false;
    }
    target->begin();
    // A fade of 0.25 seconds gives 4 per second, so a step of 0.05 moves a weight by 0.2. Zero or
    // a negative fade means an instant switch.
    float rate = fadeSeconds > 0.0f ? 1.0f / fadeSeconds : 0.0f;
    for (ClipState& s : states)
    {
        if (&s == target)
            continue;
        if (rate <= 0.0f)
        {
            if (s.playing)
            {
                s.stop();
                s.rewind();
            }
        }
        else if (s.playing)
        {
            // The clip goes on playing and raising events while it fades; Advance stops it once
            // its weight is 0.
            s.fadeTarget = 0.0f;
            s.fadeRate = rate;
        }
    }
    target->fadeTarget = 1.0f;
    target->fadeRate = rate;
    if (rate <= 0.0f)
        target->weight = 1.0f;
    return true;
}

bool ClipPlayer::Play(std::string_view name)
{
    return start(name, 0.0f);
}

bool ClipPlayer::CrossFade(std::string_view name, float fadeSeconds)
{
    return start(name, fadeSeconds);
}

void ClipPlayer::Stop(std::string_view name)
{
    if (ClipState* s = GetState(name))
    {
        s->stop();
        s->rewind();
    }
}

void ClipPlayer::Stop()
{
    for (ClipState& s : states)
    {
        s.stop();
        s.rewind();
    }
}

void ClipPlayer::Pause()
{
    // The times stay but the weights drop to 0. Play then takes a loop up where it stood, while
    // other clips start over.
    for (ClipState& s : states)
        s.stop();
}

bool ClipPlayer::IsPlaying() const
{
    return std::any_of(states.begin(), states.end(), [](const ClipState& s) { return s.playing; });
}

bool ClipPlayer::IsPlaying(std::string_view name) const
{
    const ClipState* s = GetState(name);
    return s && s->playing;
}

Transform* ClipPlayer::FindBone(std::string_view name) const
{
    Transform* t = GetTransform();
    if (!t)
        return nullptr;
    // The path lookup comes first, so its match wins over one that FindDeep would meet deeper
    // down.
    if (Transform* found = t->Find(name))
        return found;
    return t->FindDeep(name);
}

// Takes the events after from up to and including to, in playing order. Leaving out from keeps an
// event that one step landed on from coming again in the next; includeFrom admits it at a start or
// a loop's wrap. Names and arguments are copied, so a handler may replace the clip meanwhile.
void ClipPlayer::collectEvents(const ClipState& state, float from, float to, bool includeFrom,
                               std::vector<PendingEvent>& out) const
{
    const auto& events = state.clip->Events();
    if (from <= to)
    {
        for (const AnimationEvent& e : events)
            if ((e.time > from || (includeFrom && e.time == from)) && e.time <= to)
                out.push_back({e.functionName, e.stringParameter});
    }
    else
    {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if ((it->time < from || (includeFrom && it->time == from)) && it->time >= to)
                out.push_back({it->functionName, it->stringParameter});
    }
}

void ClipPlayer::advanceState(ClipState& s, float seconds, std::vector<PendingEvent>& events)
{
    if (s.fadeRate > 0.0f)
    {
        float step = s.fadeRate * seconds;
        // The min and max make the weight land exactly on its target, so the comparison below is
        // exact. The fade runs on the step's seconds, not on the clip's speed.
        s.weight = s.weight < s.fadeTarget ? std::min(s.weight + step, s.fadeTarget)
                                           : std::max(s.weight - step, s.fadeTarget);
        if (s.weight == s.fadeTarget)
            s.fadeRate = 0.0f;
    }
    const float length = s.clip->length;
    const float delta = seconds * s.speed;
    const bool includeFrom = s.fresh;
    s.fresh = false;
    float from = s.time;
    float to = from + delta;
    switch (s.wrapMode)
    {
    case WrapMode::Once:
        if ((delta >= 0.0f && to >= length) || (delta < 0.0f && to <= 0.0f))
        {
            to = delta >= 0.0f ? length : 0.0f;
            // Only marks the end. The state stays playing until applyPoses has written the last
            // pose, then Advance retires it.
            s.endedNow = true;
        }
        collectEvents(s, from, to, includeFrom, events);
        s.time = to;
        break;
    case WrapMode::ClampForever:
        // Once the time is past the end, both bounds are the length and no event matches, so the
        // last event is not repeated while the pose is held.
        collectEvents(s, std::clamp(from, 0.0f, length), std::clamp(to, 0.0f, length), includeFrom, events);
        s.time = to;
        break;
    case WrapMode::Loop:
        if (length <= 0.0f)
        {
            s.time = 0.0f;
            break;
        }
        if (delta >= 0.0f)
        {
            if (to < length)
                collectEvents(s, from, to, includeFrom, events);
            else
            {
                // With length 0.5, a step from 0.4 to 0.7 takes the events up to 0.5, then those
                // from 0 to 0.2, with the one at 0 included. A step landing exactly on 0.5 wraps
                // to 0 and raises the event there at once.
                collectEvents(s, from, length, includeFrom, events);
                to -= length;
                for (int i = 0; to >= length && i < MAX_LOOPS_PER_STEP; ++i, to -= length)
                    collectEvents(s, 0.0f, length, true, events);
                // Does nothing after a normal wrap; when the loop above hit its bound, it brings
                // the time back into one cycle.
                to = std::fmod(to, length);
                collectEvents(s, 0.0f, to, true, events);
            }
        }
        else
        {
            if (to > 0.0f)
                collectEvents(s, from, to, includeFrom, events);
            else
            {
                collectEvents(s, from, 0.0f, includeFrom, events);
                to += length;
                for (int i = 0; to <= 0.0f && i < MAX_LOOPS_PER_STEP; ++i, to += length)
                    collectEvents(s, length, 0.0f, true, events);
                to = std::max(to, 0.0f);
                collectEvents(s, length, to, true, events);
            }
        }
        s.time = to;
        break;
    }
}

// Pushes one entry per curve even when its target is missing, because applyPoses pairs curves and
// bindings by index. Bound is set regardless, so a missing child is warned about once and not
// looked up each frame.
void ClipPlayer::bind(ClipState& s)
{
    s.bound = true;
    s.transformBindings.clear();
    s.floatBindings.clear();
    Transform* root = GetTransform();
    auto find = [&](const std::string& path) -> GameObject*
    {
        if (path.empty())
            return GetGameObject();
        Transform* t = root->Find(path);
        if (!t)
            LogWarning("Clip " + s.Name() + " on " + Name() + " animates missing child " + path);
        return t ? t->GetGameObject() : nullptr;
    };
    for (const TransformCurve& track : s.clip->transformCurves)
        s.transformBindings.push_back({Ref<GameObject>(find(track.path)), {}});
    for (const FloatCurve& track : s.clip->floatCurves)
    {
        GameObject* object = find(track.path);
        Component* target = nullptr;
        if (object)
            for (auto& c : object->Components())
                if (track.component == c->TypeName())
                    target = c.get();
        if (object && !target)
            LogWarning("Clip " + s.Name() + " on " + Name() + " animates missing component " +
                       track.component);
        s.floatBindings.push_back({Ref<GameObject>(object), Ref<Component>(target)});
    }
}

// Two passes: the first sums weighted samples per target over the states, the second writes each
// target once. So the order of the clips does not decide which of them wins.
void ClipPlayer::applyPoses()
{
    transformSums.clear();
    floatSums.clear();
    for (ClipState& s : states)
    {
        if (!(s.playing || s.endedNow) || s.weight <= 0.0f)
            continue;
        if (!s.bound)
            bind(s);
        const float w = s.weight;
        const float t = s.sampleTime();
        const auto& tracks = s.clip->transformCurves;
        for (size_t i = 0; i < tracks.size() && i < s.transformBindings.size(); ++i)
        {
            GameObject* object = s.transformBindings[i].object.Get();
            if (!object)
                continue;
            Transform* transform = &object->GetTransform();
            auto sum = std::find_if(transformSums.begin(), transformSums.end(),
                                    [&](const TransformSum& x) { return x.transform == transform; });
            if (sum == transformSums.end())
                sum = transformSums.insert(transformSums.end(), TransformSum{transform});
            const TransformCurve& track = tracks[i];
            if (!track.position.empty())
            {
                sum->position += w * AnimationClip::Sample(track.position, t);
                sum->positionWeight += w;
            }
            if (!track.rotation.empty())
            {
                Quat q = AnimationClip::Sample(track.rotation, t);
                if (sum->rotationWeight == 0.0f)
                    sum->firstRotation = q;
                else if (glm::dot(q, sum->firstRotation) < 0.0f)
                    q = -q;
                // Stored with w first, matching the argument order when the quaternion is rebuilt
                // below.
                sum->rotation += w * Vec4(q.w, q.x, q.y, q.z);
                sum->rotationWeight += w;
            }
            if (!track.scale.empty())
            {
                sum->scale += w * AnimationClip::Sample(track.scale, t);
                sum->scaleWeight += w;
            }
        }
        const auto& floats = s.clip->floatCurves;
        for (size_t i = 0; i < floats.size() && i < s.floatBindings.size(); ++i)
        {
            Component* component = s.floatBindings[i].component.Get();
            if (!component)
                continue;
            const FloatCurve* track = &floats[i];
            auto sum =
                std::find_if(floatSums.begin(), floatSums.end(),
                             [&](const FloatSum& x)
                             { return x.component == component && x.track->property == track->property; });
            if (sum == floatSums.end())
                sum = floatSums.insert(floatSums.end(), FloatSum{component, track});
            sum->value += w * AnimationClip::Sample(track->keys, t);
            sum->weight += w;
        }
    }
    // Below full weight the pose blends from where the transform stands.
    auto blend = [](auto current, auto summed, float weight)
    {
        // Weights 1 and 0.5 on positions 2 and 5 give 4.5 / 1.5 = 3. One clip at weight 0.5 on
        // position 4 moves a transform from 0 to 2, and to 3 in the next frame if nothing else
        // moves it.
        auto value = summed / weight;
        return weight >= 1.0f ? value : current + (value - current) * weight;
    };
    for (const TransformSum& sum : transformSums)
    {
        Transform* t = sum.transform;
        if (sum.positionWeight > 0.0f)
            t->SetLocalPosition(blend(t->LocalPosition(), sum.position, sum.positionWeight));
        if (sum.rotationWeight > 0.0f)
        {
            Vec4 r = sum.rotation / sum.rotationWeight;
            Quat q = glm::normalize(Quat(r.x, r.y, r.z, r.w));
            if (sum.rotationWeight < 1.0f)
                q = glm::slerp(t->LocalRotation(), q, sum.rotationWeight);
            t->SetLocalRotation(q);
        }
        if (sum.scaleWeight > 0.0f)
            t->SetLocalScale(blend(t->LocalScale(), sum.scale, sum.scaleWeight));
    }
    for (const FloatSum& sum : floatSums)
    {
        char text[32];
        // Properties are set as text. Unlike transforms they do not blend from their present
        // value: a lone clip at weight 0.25 sets its full value. The text has no terminator, hence
        // the explicit length.
        auto end = std::to_chars(text, text + sizeof text, sum.value / sum.weight).ptr;
        ComponentRegistry::Instance().SetValue(*sum.component, sum.track->component, sum.track->property,
                                               std::string_view(text, size_t(end - text)));
    }
}

void ClipPlayer::sendEvents(const std::vector<PendingEvent>& events)
{
    Ref<GameObject> self(GetGameObject());
    for (const PendingEvent& e : events)
    {
        // A handler may do away with the object, so the handle is asked again before each event.
        GameObject* object = self.Get();
        if (!object)
            return;
        // Each event name is warned about once per player.
        if (!object->SendMessage(e.name, e.argument) && unanswered.insert(e.name).second)
            LogWarning("Animation event " + e.name + " on " + object->Name() + " has no handler");
    }
}

void ClipPlayer::Advance(float seconds)
{
    std::vector<PendingEvent> events;
    for (ClipState& s : states)
        if (s.playing)
            advanceState(s, seconds, events);
    applyPoses();
    for (ClipState& s : states)
    {
        if (s.endedNow)
        {
            s.endedNow = false;
            s.playing = false;
            s.finished = true;
            s.fadeRate = 0.0f;
        }
        else if (s.playing && s.fadeTarget == 0.0f && s.weight <= 0.0f)
        {
            // The weight is already 0 and added nothing to this pose, so rewinding does not show.
            s.stop();
            s.rewind();
        }
    }
    // Sent from a local list when no loop over the states is running, since a handler may call
    // Play, Stop or AddClip on this player.
    sendEvents(events);
}

void ClipPlayer::OnEnable()
{
    if (GetGameObject()->GetWorld())
        GetGameObject()->GetWorld()->GetService<AnimationSystem>().Add(*this);
}

void ClipPlayer::OnDisable()
{
    if (GetGameObject()->GetWorld())
        if (auto* system = GetGameObject()->GetWorld()->FindService<AnimationSystem>())
            system->Remove(*this);
}

} // namespace qg
