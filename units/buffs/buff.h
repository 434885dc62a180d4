#pragma once

#include "engine/core/handle.h"
#include "units/buffs/source_buff.h"

#include <memory>
#include <string>

namespace qg
{

class BuffVisualisation;
class BuffableObject;
class MonoHolder;

// A buff running on one unit: made from a definition when its trigger fires,
// owned by the target's running list, aged by the game clock until its
// lifetime runs out.
class Buff
{
public:
    Buff(BuffableObject& target, const SourceBuff& definition);

    Ref<BuffableObject> target;
    Ref<MonoHolder> targetMono;
    BuffType type = BuffType::Speed;
    float maxLifeTime = 0.0f;
    float curLifeTime = 0.0f;
    float tickInterval = 0.0f;
    int curTicks = 0;
    float value = 0.0f;
    float valueUsed = 0.0f;
    bool isPermanent = false;
    bool resetStatsAfterEnd = true;
    std::string buffProjection;
    Ref<BuffVisualisation> buffProjectionInstance;
    std::string iconAtlas;
    std::string iconName;
    bool isTransporting = false;
    std::shared_ptr<SourceBuff> transportBuff;
    int transportIndex = -1;
    bool isContinuous = false;
    bool useHitEffect = false;

    bool HasStarted() const { return curLifeTime < maxLifeTime; }
    bool IsEnded() const { return curLifeTime < 0.0f; }
    BuffType Type() const { return type; }
    float Value() const { return value; }
    void SetValue(float v) { value = v; }
    const std::string& IconAtlas() const { return iconAtlas; }
    const std::string& IconName() const { return iconName; }

    // Applies an untimed value, shows the visual and the icon and hands on
    // the transported definition (the last two not on a refresh).
    void Start(bool reset);
    // Takes back what was applied (when the definition says so); a full end
    // also ends the visual and the transported definition.
    void End(bool reset);
    // Ages the buff by the game seconds and deals at most one due tick.
    void Update(float elapsedTime);
    // Ends and starts again as a refresh, with the full lifetime.
    void resetBuff();
    // A transporting buff hands on the carrier's definition at its index.
    void checkTransport(BuffableObject& source);
    void AddStatusIcon(const std::string& atlas, const std::string& sprite);
    void AddBuffProjection(const std::string& templatePath) { buffProjection = templatePath; }

private:
    void processEffect(float amount);
    // Set by a full end; a start cut short by it stops there.
    bool finished = false;
    void damage(float amount, bool flash);
    void notifyHealthBar();
    void startVisualisation();
};

} // namespace qg
