// Everything that the card effect driver has to show: the banner's layers, the anchors that effects start from, the
// single objects, and a pool for each other class. What a pool has out is the list of that class's objects in use.
#pragma once

#include "battle/effects/effect_pools.hpp"
#include "cards/effects/aeon_effects.hpp"
#include "cards/effects/art_effects.hpp"
#include "cards/effects/ball_effects.hpp"
#include "cards/effects/cell_effects.hpp"
#include "cards/effects/chalice_effects.hpp"
#include "cards/effects/chariot_effect.hpp"
#include "cards/effects/death_effects.hpp"
#include "cards/effects/devil_effects.hpp"
#include "cards/effects/fool_effects.hpp"
#include "cards/effects/garren_effect.hpp"
#include "cards/effects/judgement_effect.hpp"
#include "cards/effects/mepress_effects.hpp"
#include "cards/effects/perk_effect.hpp"
#include "cards/effects/staggered_effects.hpp"
#include "cards/effects/star_effect.hpp"
#include "cards/effects/tower_effects.hpp"
#include "cards/effects/wheel_effect.hpp"
#include "cards/effects/world_effects.hpp"

namespace orb {

// The order of the members matters. The pools are built by default initialisers that read content,
// bottomContent and pools, so those three must stay declared above them. The nodes are held by
// reference and must outlive the stock.
struct CardEffectStock {
    // Objects made for one use. One that hangs from a ball dies with it.
    using SingleUse = std::vector<Handle<BoardEffect>>;

    // The cards whose banner has a background layer.
    static constexpr int bgAniIDs[] = {4, 9, 10, 12, 15, 22, 23, 27};

    // The view becomes the parent of the layers, anchors, single objects and content. The bottom
    // node is only kept, as the parent for what belongs under bottomContent.
    CardEffectStock(Node& view, Node& bottom);

    // Brings back everything at once, whatever is in use: pooled objects, single-use ones and
    // single nodes. It may run with nothing out, as it does at the end of the constructor.
    void recoverAll();

    // The banner's layers, from the back.
    Node& bgObj;
    // Created without a skeleton path, as upAni is; leangUpBg is the one layer with a fixed
    // skeleton.
    SkeletonPlay& upBgAni;
    SkeletonPlay& leangUpBg;
    SkeletonPlay& upAni;
    LeangleLeaf& leangleLeaf;

    // The anchors are empty nodes placed relative to the centre of the banner. Effects read their
    // positions as starting points.
    Node& starPos;
    Node& devilPos;
    // The swords of Judgement leave from here and from judgeRightPos in turn.
    Node& judgeLeftPos;
    Node& judgeRightPos;
    Node& artPos;
    Node& garrenPos;
    // Hangs directly from the view, without the banner's offset that the other anchors have.
    Node& aeonPos;
    std::vector<Node*> worldPos;

    // Comes from outside the view and carries the objects that are kept apart from content: the
    // Mepress effects, the Fool's lines and its backgrounds.
    Node& bottomContent;
    AeonEffect& aeonEff;
    // The parent of most pools. It joins the view after aeonEff and before foolEff and the other
    // single objects.
    Node& content;
    FoolEffect& foolEff;
    ArtLight& artLight;
    // One object for all uses, like the other single effects here: a new use overwrites the data
    // of the last.
    BombEffect& bombEff;
    PerkEffect& perkEff;
    SkeletonPlay& devilAni;

    // Knows every pool added below, so one recoverAll and one outCount on it cover them all. A
    // pool made through add needs no further entry elsewhere.
    EffectPools pools;
    EffectPool<StarEffect> starPool = pools.add<StarEffect>(content, "starEff");
    EffectPool<ThemperanceEffect> themperancePool = pools.add<ThemperanceEffect>(content, "themperanceEff");
    EffectPool<LoversEffect> loversPool = pools.add<LoversEffect>(content, "LoversEff");
    EffectPool<SunEffect> sunPool = pools.add<SunEffect>(content, "SunEff");
    EffectPool<HermitEffect> hermitPool = pools.add<HermitEffect>(content, "hermitEff");
    EffectPool<MagicineEffect> magicinePool = pools.add<MagicineEffect>(content, "magicineEff");
    EffectPool<JusticeEffect> justicePool = pools.add<JusticeEffect>(content, "justiceEff");
    EffectPool<HangedmanEffect> hangedPool = pools.add<HangedmanEffect>(content, "hangedmanEff");
    EffectPool<HangedmanPig> hPigPool = pools.add<HangedmanPig>(content, "hangedPig");
    // Marks and ghosts have separate pools because the ghosts start later, and startAll works on
    // whole pools.
    EffectPool<DeathEffect> deathPool = pools.add<DeathEffect>(content, "deathEff");
    EffectPool<DeathGhost> deathGPool = pools.add<DeathGhost>(content, "deathGh");
    EffectPool<PriestressEffect> priestressEPool = pools.add<PriestressEffect>(content, "priestressEff");
    EffectPool<PriestressLine> priestressLPool = pools.add<PriestressLine>(content, "priestressLine");
    EffectPool<BladeEffect> bladePool = pools.add<BladeEffect>(content, "bladeEff");
    EffectPool<DevilEffect> DevilPool = pools.add<DevilEffect>(content, "DevilEff");
    EffectPool<DevilBubble> DevilBubblePool = pools.add<DevilBubble>(content, "DevilBubbleEff");
    EffectPool<ChariotEffect> chariotPool = pools.add<ChariotEffect>(content, "ChariotEff");
    EffectPool<WheelEffect> wheelPool = pools.add<WheelEffect>(content, "wheelEff");
    // Lies under bottomContent while its icons lie under content, so the order of the two is
    // settled by their parents and not by drawnFirst or drawnLast.
    EffectPool<MepressEffect> mepressPool = pools.add<MepressEffect>(bottomContent, "mepressEff");
    EffectPool<MepressIcon> mepressIconPool = pools.add<MepressIcon>(content, "mepressIcon");
    EffectPool<GarrenEffect> garrenPool = pools.add<GarrenEffect>(content, "garrenEff");
    EffectPool<AeonIcon> aeonIconPool = pools.add<AeonIcon>(content, "aeonIcon");
    EffectPool<WorldEffect> worldPool = pools.add<WorldEffect>(content, "worldEff");
    EffectPool<JudgementEffect> judgePool = pools.add<JudgementEffect>(content, "judgementEff");
    EffectPool<TowerEffect> towerEffPool = pools.add<TowerEffect>(content, "towerEff");
    EffectPool<TowerLine> towerLinePool = pools.add<TowerLine>(content, "towerLine");
    EffectPool<TowerBgIcon> towerIconPool = pools.add<TowerBgIcon>(content, "towerIcon");
    EffectPool<FoolLine> foolLinePool = pools.add<FoolLine>(bottomContent, "foolLine");
    EffectPool<ArtEffect> artsPool = pools.add<ArtEffect>(content, "artEff");
    EffectPool<ArtLine> artLPool = pools.add<ArtLine>(content, "artL");
    EffectPool<ChaliceLine> chaliceLinePool = pools.add<ChaliceLine>(content, "chaliceLine");

    // Swords and beams share a pool, and start at different times.
    std::vector<JudgementEffect*> judgeSwords, judgeLights;
    // Each of these lists is named in both recoverAll and allRecovered; a new one must join both,
    // or its effects would outlast a recovery unnoticed.
    SingleUse moons, leangleEffs, foolBgs, soldiers, blessings;

    // Despite their names, these getters change the pool: each call takes one more object out,
    // which stays in use until it is recovered. Call once for each object needed and keep the
    // reference for further calls on it.
    StarEffect& GetStarEffect() { return starPool.take(); }
    ThemperanceEffect& getThemperanceEffect() { return themperancePool.take(); }
    LoversEffect& getLoversEffect() { return loversPool.take(); }
    SunEffect& getSunEffect() { return sunPool.take(); }
    HermitEffect& getHermitEffect() { return hermitPool.take(); }
    MagicineEffect& getMagicineEffect() { return magicinePool.take(); }
    JusticeEffect& GetJusticeEffect() { return justicePool.take(); }
    HangedmanEffect& getHangedmanEffect() { return hangedPool.take(); }
    HangedmanPig& getHangedmanPig() { return hPigPool.take(); }
    // Marks go to the front of the sibling list and ghosts to its end, so a ghost is drawn over
    // every mark whatever order they are taken in.
    DeathEffect& getDeathEffect() { return drawnFirst(deathPool.take()); }
    DeathGhost& getDeathGhost() { return drawnLast(deathGPool.take()); }
    // The same split as for Death: the effects lie beneath, the lines on top.
    PriestressEffect& GetPriestressEffect() { return drawnFirst(priestressEPool.take()); }
    PriestressLine& GetPriestressLine() { return drawnLast(priestressLPool.take()); }
    BladeEffect& getBladeEffect() { return bladePool.take(); }
    DevilEffect& getDevilEffect() { return drawnFirst(DevilPool.take()); }
    DevilBubble& GetDevilBubble() { return drawnLast(DevilBubblePool.take()); }
    ChariotEffect& getChariotEffect() { return drawnFirst(chariotPool.take()); }
    // Switched on as it is taken, unlike the objects that wait hidden for a start.
    WheelEffect& GetWheelEffect() { return shown(wheelPool.take()); }
    MepressEffect& GetMepressEffect() { return mepressPool.take(); }
    MepressIcon& GetMepressIcon() { return mepressIconPool.take(); }
    GarrenEffect& getGarrenEff() { return garrenPool.take(); }
    AeonIcon& GetAeonIcon() { return aeonIconPool.take(); }
    WorldEffect& getWorldEffect() { return worldPool.take(); }
    JudgementEffect& getJudgementEffect() { return judgePool.take(); }
    // Above the lines and icons, which both go to the start of the list.
    TowerEffect& getTowerEffect() { return drawnLast(towerEffPool.take()); }
    TowerLine& getTowerLine() { return drawnFirst(towerLinePool.take()); }
    TowerBgIcon& getTowerBgIcon() { return drawnFirst(towerIconPool.take()); }
    FoolLine& GetFoolLine() { return drawnFirst(foolLinePool.take()); }
    ArtEffect& GetArtEffect() { return drawnFirst(artsPool.take()); }
    ArtLine& getArtLine();
    // Shown at once, because showChaliceEff sets the line's data and makes no separate call to
    // start it.
    ChaliceLine& GetChaliceLine() { return shown(chaliceLinePool.take()); }

    // For effects that are not pooled. The parent spawns the object and the list keeps a handle to
    // it, through which destroyAll can end it; the caller gets a reference for setting its data at
    // once.
    template <class T>
    static T& makeForOneUse(SingleUse& list, Node& parent, std::string name) {
        // Drops the handles of objects that have died since, so a list that is never destroyed as
        // a whole does not grow with every use.
        std::erase(list, nullptr);
        T& effect = parent.spawn<T>(std::move(name));
        effect.setSingleUse();
        list.emplace_back(effect);
        return effect;
    }
    static void destroyAll(SingleUse& list);

    // Sibling order is drawing order, so the object ends up beneath all others of the same parent,
    // including those taken earlier: after A and then B, B lies under A. It has no effect across
    // parents.
    template <class T>
    static T& drawnFirst(T& effect) {
        effect.node().moveToFirst();
        return effect;
    }
    // The reverse: taken after A, B lies over A. Being applied at each take, it also moves a
    // reused object that kept an older place.
    template <class T>
    static T& drawnLast(T& effect) {
        effect.node().moveToLast();
        return effect;
    }
    template <class T>
    static T& shown(T& effect) {
        effect.setActive(true);
        return effect;
    }

    // Probes: read by the tests and the soak, never by the game.
    bool allRecovered() const;

private:
    // Read by recoverAll to switch the nodes off and by allRecovered to check that they are.
    std::vector<Node*> singleNodes() const;
};

}  // namespace orb
