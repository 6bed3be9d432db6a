/*
 * Runs a shooting round in which four targets travel along lanes and a tap makes the base aim and
 * fire. beginRound fills the lanes; a tap goes through tapTarget, aimed and fireProjectile to
 * landHit or landMiss, and afterHitShow then refills the lane or wins the round. A target that
 * completes its travel loses it. busy_ keeps a second shot from starting before the first is
 * settled. The sets heldByPanel_ and heldByHitShow_ note on whose behalf a tween is paused, so
 * that closing the panel does not set off targets that are waiting for a hit's show.
 */
#include "activities/families/shooter/shooter.h"

#include <algorithm>
#include <cmath>

#include "activities/frame/options.h"
#include "app.h"
#include "gx/cover.h"
#include "gx/util.h"
#include "gx/voice.h"

namespace app::activities::shooter {

namespace {

using Weak = eng::Handle<eng::Object>;

eng::Point at(const eng::Object& o) {
    return {o.x, o.y};
}

}  // namespace

TargetShooter::TargetShooter(const FrameFacts& facts, const ShooterTable& table)
    : ActivityScene(facts), table_(table) {}

// ---- Values read now ---------------------------------------------------------------------------

bool TargetShooter::tablet() const {
    const Metrics& m = g().metrics;
    // A 4:3 screen has a ratio of about 1.33 and passes; a 3:2 screen with 1.5 does not.
    return g().deviceBuild == "ios" && m.screenWidth / m.screenHeight < 1.4f;
}

std::string TargetShooter::difficulty() const {
    return option(activityKey(), "difficulty").text();
}

double TargetShooter::travelTime() const {
    const std::string d = difficulty();
    if (d == "normal") return table_.travelMs[1];
    if (d == "easy") return table_.travelMs[0];
    // The table is ordered easy, normal, then the rest: a text that is neither of the two names
    // gets the last time here and the highest goal in goal().
    return table_.travelMs[2];
}

int TargetShooter::goal() const {
    const std::string d = difficulty();
    if (d == "easy") return 10;
    if (d == "normal") return 12;
    return 15;
}

eng::Point TargetShooter::laneStart(int i) const {
    const Metrics& m = g().metrics;
    const LaneLayout& l = tablet() ? table_.tabletLanes : table_.lanes;
    // Lanes 1 to 4 give -1.5, -0.5, 0.5 and 1.5, so they lie evenly about the middle: with a
    // spacing of 100 they stand at -150, -50, 50 and 150.
    const float k = static_cast<float>(i) - 2.5f;
    // Both kinds of travel begin 50 units outside the screen. The offset l.o applies only to lanes
    // that run from left to right.
    if (table_.travel == Travel::TopToBottom) return {m.screenMiddleX + l.s * k, m.screenTop - 50};
    return {m.screenLeft - 50, m.screenMiddleY + l.s * k + l.o};
}

eng::Point TargetShooter::laneEnd(int i) const {
    const Metrics& m = g().metrics;
    if (table_.travel == Travel::TopToBottom) return {laneStart(i).x, m.screenBottom - 125};
    // The lane ends follow the base's height; while there is no base the screen's middle serves
    // instead.
    const float baseY = base_ ? base_->y : m.screenMiddleY;
    return {m.screenRight - table_.laneEndInset,
            baseY + table_.laneEndDy[static_cast<std::size_t>(i - 1)]};
}

// ---- Helpers for the members -------------------------------------------------------------------

void TargetShooter::makeScoreText(float x, float y) {
    score_ = gx::makeCustomText("Score: 0", gx::kFont, kScoreSize, -3, std::nullopt, view());
    score_->x = x;
    score_->y = y;
    score_->isVisible = false;
    // loseRound may slide the score to the middle of the screen, and roundCleared uses this place
    // to bring it back.
    scoreHome_ = {x, y};
}

void TargetShooter::setScore(int value) {
    // The number is kept even when a member has made no score text, because the log lines read it.
    scoreValue_ = value;
    if (score_) gx::setCustomText(*score_, "Score: " + std::to_string(value));
}

void TargetShooter::playEffect(std::string_view path) const {
    if (auto own = ownSound(std::string(path))) {
        eng::audio().play(own);
        return;
    }
    // Without a sound of its own the activity plays the shared one by its bare name:
    // "sounds/pop.mp3" becomes "pop".
    std::string name(path);
    if (name.rfind("sounds/", 0) == 0) name = name.substr(7);
    if (name.size() > 4 && name.substr(name.size() - 4) == ".mp3") name.resize(name.size() - 4);
    gx::playSound(name);
}

void TargetShooter::particlesAt(const gx::Tint& first, const gx::Tint& second, float x, float y) {
    gx::createParticles(view(), "dots", first, kBurst, x, y);
    // An empty second tint means that the target has a single colour, so only one burst is made.
    if (!std::holds_alternative<std::monostate>(second))
        gx::createParticles(view(), "dots", second, kBurst, x, y);
}

void TargetShooter::burst(ShooterTarget& target) {
    particlesAt(target.color1, target.color2, target.group->x, target.group->y);
}

void TargetShooter::keepOnScreen(ShooterTarget& target, float scale) {
    const Metrics& m = g().metrics;
    auto& label = *target.text;
    auto text = gx::mainText(label);  // its text now: the label may have been rewritten
    if (!text) return;
    // The scale is the one the label will grow to, not its present one, so the label is placed for
    // its widest moment.
    const float half = text->width() * scale / 2;
    const float at = target.group->x + label.x;
    const float lo = m.screenLeft + kLabelMargin + half, hi = m.screenRight - kLabelMargin - half;
    if (lo > hi) return;  // wider than the screen: left where it is
    // Only the label moves inside its group. If lo is 120 and the label stands at 90, it shifts 30
    // to the right; a label already between the bounds shifts by 0.
    label.x += std::clamp(at, lo, hi) - at;
}

void TargetShooter::controlsToFront() {
    // Methods that add or raise objects call this at their end, or the new objects would cover the
    // controls. The panel is raised last and so lies above the exit button.
    if (auto exit = exitButton()) exit->toFront();
    panelToFront();
}

void TargetShooter::explosionAt(const std::string& picture, float size, float x, float y,
                                double grow, double fade) {
    auto blast = gx::newImageAt(view(), picture, size, size, x, y);
    blast->setScale(0.1f);
    // The callbacks below hold the picture by a handle and check it, since it may have been
    // removed before its tween ends. They do not touch the scene, so they are not wrapped in
    // guarded.
    eng::Handle<eng::Image> boom(blast);
    eng::TweenProps p;
    p.xScale = p.yScale = 1;
    p.time = grow;
    p.onComplete = [boom, fade] {
        auto b = boom.get();
        if (!b) return;
        eng::TweenProps out;
        out.alpha = 0;
        out.time = fade;
        out.onComplete = [boom] {
            if (auto b = boom.get()) b->removeSelf();
        };
        eng::tweens().to(b, std::move(out));
    };
    eng::tweens().to(blast, std::move(p));
    controlsToFront();
}

void TargetShooter::smokeAt(const std::string& picture, float size, float x, float y, float rise,
                            double ms) {
    auto puff = gx::newImageAt(view(), picture, size, size, x, y);
    puff->rotation = static_cast<float>(eng::random().between(0, 359));
    eng::TweenProps p;
    p.y = y - rise;
    p.alpha = 0;
    p.xScale = p.yScale = 1.6f;
    p.time = ms;
    // The puff takes itself away at the end of its only tween; the handle covers the case that it
    // has already gone.
    eng::Handle<eng::Image> gone(puff);
    p.onComplete = [gone] {
        if (auto o = gone.get()) o->removeSelf();
    };
    eng::tweens().to(puff, std::move(p));
    controlsToFront();
}

// ---- A new round
// ---------------------------------------------------------------------------------

void TargetShooter::roundCleared() {
    if (base_) {
        base_->rotation = 0;
        resetBase();
    }
    // This also cancels the travels, so a target of the old round cannot arrive during the new one
    // and lose it.
    for (int i = 1; i <= 4; ++i) removeTarget(i);
    // These ids belong to tweens of the round that is being cleared. They are forgotten so that
    // opening or closing the panel later does not act on them.
    heldByHitShow_.clear();
    heldByPanel_.clear();
    projectileTween_ = labelTween_ = 0;
    setScore(0);
    if (score_) {
        eng::tweens().cancel(score_.get());
        score_->x = scoreHome_.x;
        score_->y = scoreHome_.y;
        score_->alpha = 1;
        score_->isVisible = false;
    }
    if (prompt_) gx::setCustomText(*prompt_, "");
}

void TargetShooter::buildRound() {
    busy_ = false;
    if (base_) base_->isVisible = true;
    if (table_.instructions && !cardShown_) {
        // Set before the card goes up and not reset by roundCleared, so later rounds of the same
        // scene start without the card.
        cardShown_ = true;
        showCard();
        after(table_.instructions->ms, [this] {
            if (auto veil = cardVeil_.get()) veil->removeSelf();
            if (auto picture = cardPicture_.get()) picture->removeSelf();
            // The lanes are filled only now, so no target travels behind the card while it is
            // being read.
            beginRound();
        });
        return;
    }
    beginRound();
}

void TargetShooter::showCard() {
    const Metrics& m = g().metrics;
    const Instructions& card = *table_.instructions;
    auto veil = gx::newFullScreenRect(view(), m.screenWidth, m.screenHeight);
    veil->setFillColor(1, 1, 1);
    veil->alpha = 0.75f;
    cardVeil_ = veil;
    cardPicture_ = gx::newImageAt(view(), std::string(card.picture), card.w, card.h,
                                  m.screenMiddleX, m.screenMiddleY);
    gx::sayWords({std::string(card.voice)});
}

void TargetShooter::beginRound() {
    busy_ = false;
    paused_ = false;
    // The count starts at 1, so afterHitShow, which adds 1 and then compares, meets a goal of 10
    // at the ninth hit.
    hits_ = 1;
    showPanel();
    if (table_.scoreWhilePlaying && score_) score_->isVisible = true;
    for (int i = 1; i <= 4; ++i) spawnTarget(i);
    busy_ = false;
    // The question is set after the four lanes are filled, so a member can choose it from the
    // targets that are there.
    setQuestion();
    // The board may be down already: the round waits under it until it goes up.
    if (panelDown_) pauseRound();
    controlsToFront();
}

// ---- Targets ---------------------------------------------------------------------------------

void TargetShooter::cancelTargetTweens(ShooterTarget& target) {
    // The travel runs on the group, while the picture and the label can have tweens of their own,
    // so all three are cancelled.
    eng::tweens().cancel(target.group.get());
    if (target.graphic) eng::tweens().cancel(target.graphic.get());
    if (target.text) eng::tweens().cancel(target.text.get());
}

void TargetShooter::removeTarget(int i) {
    auto& slot = lanes_[static_cast<std::size_t>(i - 1)];
    if (!slot) return;
    cancelTargetTweens(*slot);
    slot->group->removeSelf();
    // Callbacks for taps, travel and flight hold the target weakly. Once the slot lets go they
    // find nothing, and a late one has no effect.
    slot.reset();
}

void TargetShooter::spawnTarget(int i) {
    if (!playing() || i < 1 || i > 4) return;
    removeTarget(i);
    auto target = std::make_shared<ShooterTarget>();
    target->i = i;
    target->group = eng::newGroup(view());
    const eng::Point start = laneStart(i), end = laneEnd(i);
    target->group->x = start.x;
    target->group->y = start.y;
    // The target joins its lane only after this call, so a member that looks through the lanes
    // here, for instance to avoid a value in use, sees only the other targets.
    makeTarget(*target);
    lanes_[static_cast<std::size_t>(i - 1)] = target;

    // The group keeps the touch handler and the target keeps the group, so a strong pointer in the
    // handler would close a circle and the target would never be freed.
    std::weak_ptr<ShooterTarget> weak = target;
    eng::TweenProps travel;
    travel.x = end.x;
    travel.y = end.y;
    travel.time = travelTime();
    // Reaching the end of the lane is what loses the round. A hit cancels the travel, so this does
    // not run for a target that was shot.
    travel.onComplete = guarded([this, weak] {
        if (auto t = weak.lock()) loseRound(t);
    });
    target->travel = eng::tweens().to(target->group, std::move(travel));
    // A target made while the board is down would otherwise set off beneath it.
    if (panelDown_) holdTravel(target->travel);

    auto tap = guarded([this, weak] {
        if (auto t = weak.lock()) tapTarget(t);
    });
    target->group->onTouch = [tap](eng::TouchEvent& e) {
        // The shot is fired when the finger lifts. The other phases are taken as well but do
        // nothing.
        if (e.phase == eng::Phase::Ended) tap();
        return true;
    };
    controlsToFront();
}

void TargetShooter::holdTravel(eng::TweenId id) {
    // A travel that waits for a hit's show is left out on purpose: if it were also noted for the
    // panel, closing the panel would start it in the middle of the show. afterHitShow hands it
    // over if the panel is still down by then.
    if (id == 0 || !eng::tweens().active(id) || heldByHitShow_.count(id)) return;
    eng::tweens().pause(id);
    heldByPanel_.insert(id);
}

// ---- Tap, aim and fire -----------------------------------------------------------------------

void TargetShooter::tapTarget(const std::shared_ptr<ShooterTarget>& target) {
    if (busy_ || roundOver() || !base_) return;
    // Set before the aim starts, so a second tap during aim or flight is ignored. It opens again
    // on a miss, after a hit's show, or in aimed when the target is gone.
    busy_ = true;
    aimedAt_ = target;
    eng::TweenProps aim;
    aim.easing = eng::Easing::OutBack;
    if (table_.aim == Aim::Slide) {
        // Where targets fall from top to bottom their x does not change, so the base is still in
        // line when the aim ends.
        const float x = target->group->x;
        aim.x = x;
        aim.rotation = x > base_->x ? 5.f : x < base_->x ? -0.5f : 0.f;
        aim.time = kAimSlide;
    } else {
        // This tween changes nothing on the base and serves as a timer. Since it runs on the base,
        // pauseRound stops it along with the base's other tweens.
        aim.time = kAimWait;
    }
    aim.onComplete = guarded([this] { aimed(); });
    eng::tweens().to(base_, std::move(aim));
}

void TargetShooter::aimed() {
    eng::TweenProps back;
    back.rotation = 0;
    back.time = kRotateBack;
    eng::tweens().to(base_, std::move(back));
    auto target = aimedAt_.lock();
    // The target may have been removed during the aim. Without opening busy_ here no further tap
    // would be taken.
    if (!target) {
        busy_ = false;
        return;
    }
    // Hit or miss is settled now, before the projectile flies; the answer is recorded when it
    // lands.
    fireProjectile(hitTest(*target));
}

void TargetShooter::fireProjectile(bool hit) {
    auto target = aimedAt_.lock();
    if (!target || !base_) return;
    eng::engine().log(activityKey() + ": a shot at lane " + std::to_string(target->i) +
                      (hit ? ", a hit" : ", a miss"));
    const Metrics& m = g().metrics;
    playEffect(table_.fireSound);
    const eng::Point start{base_->x + table_.projectileFrom.x, base_->y + table_.projectileFrom.y};
    auto projectile = roundObject(eng::newImage(view(), std::string(table_.projectile),
                                                table_.projectileW, table_.projectileH));
    projectile->x = start.x;
    projectile->y = start.y;

    eng::TweenProps flight;
    flight.delay = kProjectileDelay;
    const bool across = table_.travel == Travel::LeftToRight;
    if (hit) {
        // The aim point is the target's place at this moment, and the flight is not corrected for
        // what the target travels afterwards.
        const eng::Point t = at(*target->group);
        const eng::Point end = across
                                   ? eng::Point{t.x + table_.hitOffset.x, t.y + table_.hitOffset.y}
                                   : eng::Point{start.x, t.y};
        flight.x = end.x;
        flight.y = end.y;
        // The speed is in units per millisecond: 600 units at a speed of 2 would take 300 ms. The
        // distance leaves out hitOffset, which shifts the end of the flight but not its duration.
        flight.time = gx::distanceBetween(start.x, start.y, t.x, t.y) / kProjectileSpeed;
    } else if (across) {
        // A miss ends 100 units past the edge, so the projectile is out of sight when landMiss
        // removes it.
        flight.x = m.screenLeft - 100;
        flight.y = start.y;
        flight.time = (start.x - m.screenLeft) / kProjectileSpeed;
    } else {
        flight.x = start.x;
        flight.y = m.screenTop - 100;
        flight.time = (start.y - m.screenTop) / kProjectileSpeed;
    }
    // The hook runs before onComplete is set below, so landing stays with this class whatever the
    // hook does to the flight.
    projectileMade(*projectile, *target, hit, flight);
    std::weak_ptr<ShooterTarget> weak = target;
    eng::Handle<eng::Image> shot(projectile);
    flight.onComplete = guarded([this, hit, weak, shot] {
        auto p = shot.get();
        if (!p) return;
        if (!hit) {
            landMiss(p);
        } else if (auto t = weak.lock()) {
            landHit(p, t);
        }
    });
    projectileTween_ = eng::tweens().to(projectile, std::move(flight));

    // The order is built from back to front: the new projectile, the base over it, the targets if
    // the table asks for it, and the controls last.
    base_->toFront();
    if (table_.targetsToFrontAfterFire)
        for (auto& t : lanes_)
            if (t) t->group->toFront();
    fired();
    controlsToFront();
}

// ---- Hits and misses -------------------------------------------------------------------------

void TargetShooter::landHit(const std::shared_ptr<eng::Image>& projectile,
                            const std::shared_ptr<ShooterTarget>& target) {
    // Another target may have reached its end while the shot was in the air, and a lost round
    // takes no more hits.
    if (roundOver()) return;
    projectile->removeSelf();
    // The target is still in its lane during the show; if it travelled on, it could arrive and
    // lose the round after being hit.
    eng::tweens().cancel(target->travel);
    if (table_.othersWaitDuringHitShow)
        for (auto& t : lanes_)
            if (t && t != target && eng::tweens().active(t->travel)) {
                eng::tweens().pause(t->travel);
                // The id moves from one set to the other, so closing the panel no longer resumes
                // it; from here on only afterHitShow does.
                heldByPanel_.erase(t->travel);
                heldByHitShow_.insert(t->travel);
            }

    if (target->graphic) target->graphic->isVisible = false;
    hitShow(*target);
    if (target->text) {
        const LabelShow& show = table_.label;
        keepOnScreen(*target, show.to);
        target->text->setScale(show.from);
        std::weak_ptr<ShooterTarget> weak = target;
        eng::TweenProps grow;
        grow.xScale = grow.yScale = show.to;
        grow.time = show.grow;
        grow.onComplete = guarded([this, weak] {
            auto t = weak.lock();
            if (!t || !t->text) return;
            eng::TweenProps fade;
            fade.alpha = 0;
            fade.delay = table_.label.fadeDelay;
            fade.time = table_.label.fade;
            fade.onComplete = guarded([this, weak] {
                if (auto t = weak.lock()) afterHitShow(t);
            });
            // labelTween_ holds whichever of the two label tweens is running, first the growth and
            // then the fade, so pauseRound can stop the show at either stage. The end of the fade
            // leads to afterHitShow, which opens busy_ again.
            labelTween_ = eng::tweens().to(t->text, std::move(fade));
        });
        labelTween_ = eng::tweens().to(target->text, std::move(grow));
    }
    if (table_.shortPraise) {
        // There are three cases: no value means no praise, 0 or less praises at once, and a larger
        // value is the wait in milliseconds.
        if (*table_.shortPraise <= 0)
            gx::playShortCongrats();
        else
            after(*table_.shortPraise, [] { gx::playShortCongrats(); });
    }
    record(Answer::Right);
    earn();
    // The score rises when the shot lands, while hits_ rises only after the label has faded.
    setScore(scoreValue_ + 1);
    controlsToFront();
}

void TargetShooter::afterHitShow(const std::shared_ptr<ShooterTarget>& target) {
    if (roundOver()) return;
    hits_ += 1;
    if (hits_ >= goal()) {
        // The mark tells winRound to leave this target out of the bursts it gives the others.
        target->isGrowing = true;
        winRound();
        return;
    }
    spawnTarget(target->i);
    for (eng::TweenId id : heldByHitShow_) {
        // If the board came down during the show, the waiting targets stay paused and now belong
        // to the panel, whose closing resumes them.
        if (panelDown_)
            heldByPanel_.insert(id);
        else
            eng::tweens().resume(id);
    }
    heldByHitShow_.clear();
    if (table_.valuesPerQuestion)
        for (auto& t : lanes_)
            if (t) t->value.clear();
    busy_ = false;
    setQuestion();
}

void TargetShooter::landMiss(const std::shared_ptr<eng::Image>& projectile) {
    projectile->removeSelf();
    after(kTryAgainAfterMiss, [] { gx::playTryAgain(); });
    record(Answer::Wrong);
    // The target was not stopped, so it travels on and can be shot at again at once, without
    // waiting for the voice.
    busy_ = false;
}

// ---- The end of a round ------------------------------------------------------------------------

void TargetShooter::loseRound(const std::shared_ptr<ShooterTarget>& arriving) {
    // A second target may arrive right after the first; only the first one ends the round.
    if (roundOver()) return;
    eng::engine().log(activityKey() + ": lane " + std::to_string(arriving->i) +
                      " arrived, the round is lost with " + std::to_string(scoreValue_) + " hits");
    decideRound();
    busy_ = true;
    hidePanel();
    // The targets stop where they are and stay visible, unlike in winRound, which hides them.
    for (auto& t : lanes_)
        if (t) cancelTargetTweens(*t);
    if (base_) eng::tweens().cancel(base_.get());
    basePaused_ = false;
    // The travels have just been cancelled, so nothing is left in these sets for the closing panel
    // to resume.
    heldByHitShow_.clear();
    heldByPanel_.clear();
    lossEffects(*arriving);
    after(table_.lossCaptionDelay, [this] {
        const Metrics& m = g().metrics;
        gx::playClip("voices/general/tryagain.mp3");
        dropCaption("Try Again!", kTryAgainSize);
        if (!score_) return;
        score_->isVisible = true;
        score_->toFront();
        eng::TweenProps p;
        // A score that was visible during play slides to the middle; one that was hidden fades in
        // at its own place.
        if (table_.scoreWhilePlaying) {
            p.x = m.screenMiddleX;
            p.y = m.screenMiddleY + 50;
            p.easing = eng::Easing::OutBack;
        } else {
            score_->alpha = 0;
            p.alpha = 1;
        }
        p.time = kScoreFade;
        eng::tweens().to(score_, std::move(p));
        controlsToFront();
    });
    nextGameAfter(kAfterLoss);
}

void TargetShooter::winRound() {
    eng::engine().log(activityKey() + ": the round is won with " + std::to_string(scoreValue_) +
                      " hits");
    decideRound();
    busy_ = true;
    hidePanel();
    for (auto& t : lanes_) {
        if (!t) continue;
        t->group->isVisible = false;
        // The bursts are added to the view and not to the group, so they show although the group
        // has just been hidden.
        if (!t->isGrowing) burst(*t);
        cancelTargetTweens(*t);
    }
    heldByHitShow_.clear();
    winEffects();
    after(kWinCaptionDelay, [this] {
        dropCaption(gx::playCongrats(), kPraiseSize);
        // This wait starts with the caption, so the next round comes kWinCaptionDelay plus
        // kAfterWinCaption after the win. After a loss it is counted from the loss itself.
        nextGameAfter(kAfterWinCaption);
    });
    controlsToFront();
}

void TargetShooter::dropCaption(const std::string& text, float size) {
    const Metrics& m = g().metrics;
    auto caption = roundObject(gx::makeCustomText(text, gx::kFont, size, -5, std::nullopt, view()));
    caption->x = m.screenMiddleX;
    caption->y = m.screenTop - kCaptionFrom;
    eng::TweenProps drop;
    drop.y = m.screenMiddleY + kCaptionY;
    drop.time = kCaptionDrop;
    drop.easing = eng::Easing::OutBack;
    eng::tweens().to(caption, std::move(drop));
    controlsToFront();
}

// ---- Pause and resume --------------------------------------------------------------------------

void TargetShooter::panelOpened() {
    // Kept apart from paused_, which beginRound resets: the flag tells a round that starts, or a
    // target made later, that the board is still down.
    panelDown_ = true;
    pauseRound();
}

void TargetShooter::panelClosed() {
    panelDown_ = false;
    resumeRound();
}

void TargetShooter::pauseRound() {
    paused_ = true;
    // An id is 0 until its first shot or label, and a finished tween is no longer active; neither
    // is noted for resuming.
    for (eng::TweenId id : {projectileTween_, labelTween_})
        if (id != 0 && eng::tweens().active(id)) {
            eng::tweens().pause(id);
            heldByPanel_.insert(id);
        }
    // Nothing but pauseRound pauses the base, so its tweens go and come back as one.
    if (base_) {
        eng::tweens().pause(base_.get());
        basePaused_ = true;
    }
    for (auto& t : lanes_)
        if (t) holdTravel(t->travel);
}

void TargetShooter::resumeRound() {
    paused_ = false;
    // Only what the panel stopped goes on. Targets that wait for a hit's show are not in this set
    // and stay still.
    for (eng::TweenId id : heldByPanel_) eng::tweens().resume(id);
    heldByPanel_.clear();
    if (base_ && basePaused_) eng::tweens().resume(base_.get());
    basePaused_ = false;
}

// ---- Motions ---------------------------------------------------------------------------------

namespace {

void wobbleLeg(const Weak& h, float angle, float squash, double ms, bool up) {
    auto o = h.get();
    if (!o) return;
    eng::TweenProps p;
    p.rotation = up ? angle : -angle;
    // The change is relative to the present scale and its sign alternates, so it does not add up:
    // from 1 with a squash of 0.1, starting upwards, xScale goes 0.9, 1.0, 0.9.
    p.xScale = o->xScale + (up ? -squash : squash);
    p.yScale = o->yScale + (up ? squash : -squash);
    p.time = std::max(1.0, ms);
    // Each leg starts its opposite when it ends, so the motion goes on until the object is gone or
    // the running leg is cancelled.
    p.onComplete = [h, angle, squash, ms, up] { wobbleLeg(h, angle, squash, ms, !up); };
    eng::tweens().to(o, std::move(p));
}

void swayLeg(const Weak& h, float home, float dx, float angle, double ms, bool right) {
    auto o = h.get();
    if (!o) return;
    eng::TweenProps p;
    // The home position is handed from leg to leg and not read again, so the swings stay centred:
    // with home 300 and dx 10, x goes to 310, 290, 310.
    p.x = home + (right ? dx : -dx);
    p.rotation = right ? angle : -angle;
    p.time = std::max(1.0, ms);
    p.onComplete = [h, home, dx, angle, ms, right] { swayLeg(h, home, dx, angle, ms, !right); };
    eng::tweens().to(o, std::move(p));
}

}  // namespace

void wobble(const std::shared_ptr<eng::Object>& picture, float angle, float squash, double ms) {
    // The first direction is drawn at random, so pictures started together need not move in step.
    if (picture) wobbleLeg(Weak(picture), angle, squash, ms, eng::random().coin());
}

void sway(const std::shared_ptr<eng::Object>& picture, float dx, float angle, double ms) {
    // The picture's x at this call becomes the centre of the sway, so it must be in place before.
    if (picture) swayLeg(Weak(picture), picture->x, dx, angle, ms, eng::random().coin());
}

}  // namespace app::activities::shooter
