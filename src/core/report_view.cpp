/*
 * Builds the report overlay around one shared ReportState: showParentsView fills it and lays out
 * the fixed parts, then buildBody draws the scrolling part from the report it holds. Choosing
 * another name in the dropdown goes through showSlot, which replaces the report and rebuilds the
 * body and the name list. A tapped row finds its record again by key and hands it to
 * showLessonDetail, which opens a second overlay and reads the sessions itself. The group, the
 * dropdown and the exit picture must be in the state before buildBody runs.
 */
#include "core/report_view.h"

#include <cmath>
#include <ctime>
#include <utility>
#include <vector>

#include "app.h"
#include "core/core.h"
#include "core/overlay.h"
#include "core/profile.h"
#include "core/stats.h"
#include "engine/engine.h"
#include "engine/image_button.h"
#include "engine/progress_disc.h"
#include "fileHandler.h"
#include "gx/overlay.h"

namespace app::core::stats {

namespace {

struct SubjectColour {
    float r, g, b;
};
// Both tables are indexed by a subject's place in subjectLessons, so their order and length must
// follow it.
constexpr SubjectColour kSubjectColours[] = {{9, 190, 242}, {254, 190, 16}, {166, 206, 57}};
constexpr float kSubjectX[] = {-380, 0, 380};

constexpr float kRowHeight = 140;

// Everything the open report holds; nothing of it outlives the overlay.
struct ReportState {
    std::shared_ptr<eng::Group> group;
    int shownSlot = 1;
    UserReport report;
    std::vector<std::pair<int, std::string>> names;  // the other used slots
    bool listOpen = false;
    std::vector<std::shared_ptr<eng::Object>> list;  // the open list's buttons and names
    std::shared_ptr<eng::ImageButton> dropdown;
    std::shared_ptr<gx::CustomText> dropdownName;
    std::shared_ptr<eng::ScrollView> body;
    std::shared_ptr<eng::Image> exit;
};

ReportState& st() {
    return state<ReportState>();
}

std::string nameOf(int slot, const char* dflt) {
    return profile::nameFrom(fileHandler::getValue(profile::nameKey(slot), dflt));
}

// A score with at most one decimal and no decimal point when whole: 0%, 16.7%, 100%.
std::string percentText(double score) {
    // Adding a half before floor rounds to the nearest tenth: 16.666 becomes 166.66, then 167 and
    // so 16.7.
    return Value::formatNumber(std::floor(score * 10 + 0.5) / 10) + "%";
}

// A vertical scroll view across the screen, with neither background nor scroll bar.
std::shared_ptr<eng::ScrollView> verticalView(eng::Group& group, float top, float height) {
    // The view starts at the screen's left edge, so content inside it is centred on screenWidth /
    // 2 and not on screenMiddleX.
    const Metrics& m = g().metrics;
    eng::ScrollViewOptions o;
    o.left = m.screenLeft;
    o.top = top;
    o.width = m.screenWidth;
    o.height = height;
    o.direction = eng::ScrollDirection::Vertical;
    return eng::newScrollView(group, o);
}

std::shared_ptr<eng::ImageButton> dropdownButton(eng::Group& group, float x, float y,
                                                 std::function<void(eng::TouchEvent&)> release) {
    auto b = overlay::button(group, {"images/core/dropdown.png", x, y, 310, 88, 308, 86, "", 0},
                             std::move(release));
    b->alpha = 0.9f;
    return b;
}

void closeList() {
    auto& s = st();
    for (auto& o : s.list) o->removeSelf();
    s.list.clear();
    s.listOpen = false;
}

void buildBody();

// The slot is set first because buildNames leaves out the shown slot and buildBody passes it to
// the rows. The report is replaced before the body that is drawn from it.
void showSlot(int slot, const std::string& name) {
    auto& s = st();
    s.shownSlot = slot;
    // The name refers to the string held by the tapped entry's handler, and closeList drops that
    // entry, so it is used before the list closes.
    gx::setCustomText(*s.dropdownName, name);
    closeList();
    buildNames();
    s.report = buildUserReport(slot, Histories::Omitted);
    if (s.body) s.body->removeSelf();
    buildBody();
    overlay::click();
}

void toggleList() {
    auto& s = st();
    if (s.listOpen) {
        closeList();
    } else {
        s.listOpen = true;
        const float x = s.dropdown->x, y = s.dropdown->y;
        for (std::size_t i = 0; i < s.names.size(); ++i) {
            // Copied out of the list, since showSlot refills s.names while the entry's handler is
            // running.
            auto [slot, name] = s.names[i];
            const float ey = y + 88 * static_cast<float>(i + 1);
            auto entry = dropdownButton(*s.group, x, ey,
                                        [slot, name](eng::TouchEvent&) { showSlot(slot, name); });
            entry->fields.set("what", "dropdownEntry");
            entry->fields.set("slot", slot);
            // Button and name both go in the list, so that closeList removes the pair.
            s.list.push_back(entry);
            s.list.push_back(overlay::text(s.group, name, 38, -2, x, ey));
        }
    }
    overlay::click();
}

// The figures above the rows: the totals and the subject discs.
void addSummary(eng::ScrollView& body, const UserReport& r) {
    const float cx = g().metrics.screenWidth / 2;
    overlay::text(body, "Total Time: " + formatMinutes(r.totalTime), 22, 1, cx, 40);
    overlay::text(body, "Topics Mastered: " + r.mastered, 22, 1, cx - 380, 40);
    overlay::text(body, "Questions Answered: " + std::to_string(r.totalAnswered), 22, 1, cx + 380,
                  40);

    for (std::size_t i = 0; i < subjectLessons.size(); ++i) {
        const SubjectColour c = kSubjectColours[i];
        eng::ProgressDiscOptions o;
        o.x = cx + kSubjectX[i];
        o.y = 215;
        o.radius = 120;
        o.background = eng::Color{c.r / 255, c.g / 255, c.b / 255, 0.25f};
        o.fill = eng::Color{c.r / 255, c.g / 255, c.b / 255, 1};
        auto disc = eng::newProgressDisc(body, o);
        disc->fields.set("subject", std::string(subjectLessons[i].name));
        // Scores are percentages and the disc takes a fraction: 75 fills it to 0.75.
        disc->animateTo(static_cast<float>(r.subjectScore[i] / 100), kDiscFill);

        auto score = overlay::text(body, percentText(r.subjectScore[i]), 50, 4, o.x, o.y);
        auto name = overlay::text(body, std::string(subjectLessons[i].name), 42, 3, o.x, o.y + 154);
        for (const auto& t : {score, name}) {
            // The texts start invisible and are full after 200 + 400 ms, half of the disc's 1200
            // ms fill.
            t->alpha = 0;
            eng::TweenProps fade;
            fade.alpha = 1;
            fade.time = kDiscTextFade;
            fade.delay = kDiscTextDelay;
            eng::tweens().to(t, std::move(fade));
        }
    }
}

void buildBody() {
    auto& s = st();
    const Metrics& m = g().metrics;
    s.body = verticalView(*s.group, s.dropdown->y + 50, m.screenHeight - 150);
    s.body->fields.set("what", "reportBody");
    // Beneath the dropdown, its list and the exit picture; above the background.
    s.group->insert(1, s.body);
    eng::ScrollView& body = *s.body;
    const float cx = m.screenWidth / 2;

    addSummary(body, s.report);

    const float headY = 500;
    // The offsets match those of the texts and the trend picture in makeLessonRow, whose origin
    // also stands at cx; change them together to keep the heads above their columns.
    for (auto [head, left] : {std::pair{"LESSON", -550.f}, {"GRADE", -160.f}, {"STATUS", 50.f}})
        overlay::showAfter(overlay::textFrom(body, head, 48, 3, cx + left, headY),
                           kReportShowDelay);
    overlay::showAfter(overlay::text(body, "TREND", 48, 3, cx + 475, headY), kReportShowDelay);

    // The shade alternates from the first row of every build: 0.5, 0.4, 0.5, ...
    float y = 600;
    std::size_t i = 0;
    for (std::string_view key : reportLessons) {
        // The lookup is used unchecked, so the report must hold a record for every key in
        // reportLessons.
        LessonRecord& rec = s.report.lessons.find(key)->second;
        auto row = makeLessonRow(body, rec, s.shownSlot, i % 2 == 0 ? 0.5f : 0.4f);
        row->x = cx;
        row->y = y;
        overlay::showAfter(row, kReportShowDelay);
        // Rows are 140 high but 135 apart, so neighbours overlap by 5: the first stands at 600,
        // the second at 735.
        y += kRowHeight - 5;
        ++i;
    }
    // Lengthens the content past the last row.
    overlay::text(body, " ", 22, 1, cx, y - (kRowHeight - 5) + 160);

    overlay::showAfter(s.exit, kReportShowDelay);
}

}  // namespace

// Slots with no name, the empty-slot name or "NA" count as unused. The list is emptied first, so
// this can be called again after each switch.
void buildNames() {
    auto& s = st();
    s.names.clear();
    for (int slot = 1; slot <= profile::slotCount; ++slot) {
        std::string name = nameOf(slot, profile::emptySlotName);
        if (name.empty() || name == profile::emptySlotName || name == "NA") continue;
        if (slot == s.shownSlot) continue;
        s.names.emplace_back(slot, name);
    }
}

std::shared_ptr<eng::Group> makeLessonRow(eng::ScrollView& body, LessonRecord& record, int slot,
                                          float opacity) {
    // showLessonDetail takes the child's name and history from this uid, so it must be set before
    // the row can be tapped.
    record.uid = slot;
    const Metrics& m = g().metrics;
    auto row = eng::newGroup(body);
    row->fields.set("what", "lessonRow");
    row->fields.set("lesson", record.key);

    auto picture = eng::newImage(row, "images/core/row.png", m.screenWidth + 100, kRowHeight);
    picture->alpha = opacity;
    overlay::textFrom(row, record.pretty, 34, 3, -550, 0);
    overlay::textFrom(row, record.grade, 60, 3, -160, 0);
    overlay::textFrom(row, record.mastery, 34, 3, 50, 0);
    auto trend =
        eng::newImage(row, "images/core/trend/" + std::to_string(record.trend) + ".png", 100, 100);
    trend->x = 475;

    // The handler belongs to the picture, so it holds handles, which can come back empty, instead
    // of a shared pointer that would keep the picture alive through itself.
    eng::Handle<eng::ScrollView> view(std::static_pointer_cast<eng::ScrollView>(body.self()));
    eng::Handle<eng::Image> pic(picture);
    picture->onTouch = [view, pic, opacity, key = record.key](eng::TouchEvent& e) {
        auto p = pic.get();
        if (!p) return true;
        switch (e.phase) {
            case eng::Phase::Began:
                eng::input().setFocus(p, e.id);
                break;
            case eng::Phase::Moved:
                // Only vertical travel counts: from 100 to 109 is 9, over the slop of 8, and the
                // body takes the touch over to scroll.
                if (std::fabs(e.y - e.yStart) > kRowSlop)
                    if (auto v = view.get()) v->takeFocus(e);
                break;
            case eng::Phase::Ended: {
                eng::input().setFocus(nullptr, e.id);
                // The tapped row jumps to 0.8, holds for 200 ms and returns to its own shade over
                // 400 ms.
                p->alpha = 0.8f;
                eng::TweenProps back;
                back.alpha = opacity;
                back.time = 400;
                back.delay = 200;
                eng::tweens().to(p, std::move(back));
                overlay::click();
                // The record is looked up at the tap instead of captured, so the handler keeps no
                // reference into a report that showSlot or tidy may have replaced; a missing key
                // opens nothing.
                auto& lessons = st().report.lessons;
                if (auto it = lessons.find(key); it != lessons.end()) showLessonDetail(it->second);
                break;
            }
            case eng::Phase::Cancelled:
                eng::input().setFocus(nullptr, e.id);
                break;
        }
        return true;
    };
    return row;
}

void showParentsView() {
    auto& s = st();
    s = ReportState{};
    const Metrics& m = g().metrics;

    gx::OverlayOptions options;
    options.tidy = [] { st() = ReportState{}; };
    gx::Overlay o = gx::newOverlay(std::move(options));
    s.group = o.group;
    s.group->fields.set("what", "report");

    s.shownSlot = profile::currentId();
    s.report = buildUserReport(s.shownSlot, Histories::Omitted);

    overlay::text(s.group, "Progress Report", 56, 4, m.screenMiddleX, m.screenTop + 60);

    buildNames();

    s.dropdown = dropdownButton(*s.group, m.screenMiddleX, m.screenTop + 150,
                                [](eng::TouchEvent&) { toggleList(); });
    s.dropdown->fields.set("what", "dropdown");
    s.dropdownName =
        overlay::text(s.group, nameOf(s.shownSlot, "Child"), 38, -2, s.dropdown->x, s.dropdown->y);

    o.exit->toFront();
    s.exit = o.exit;
    buildBody();
}

void showLessonDetail(const LessonRecord& record) {
    const Metrics& m = g().metrics;
    const float cx = m.screenMiddleX;

    gx::Overlay o = gx::newOverlay();
    auto group = o.group;
    group->fields.set("what", "reportDetail");

    // Each line is placed from the one above: with screenTop at 0 the title is at 60, the grade at
    // 135, the time at 210 and the history head at 360.
    const float titleY = m.screenTop + 60;
    overlay::text(group, nameOf(record.uid, profile::emptySlotName) + " - " + record.pretty, 52, 4,
                  cx, titleY);

    const float gradeY = titleY + 75;
    const std::string grade = "Grade: " + record.grade;
    // At least one right answer also keeps n above zero; without one the grade stands alone in the
    // centre. Two right and one wrong give 66.67, shown as 67%.
    if (record.right > 0) {
        const double n = static_cast<double>(record.right) + static_cast<double>(record.wrong);
        const double percent = std::floor(static_cast<double>(record.right) / n * 100 + 0.5);
        overlay::text(group, grade, 48, 4, cx - 200, gradeY);
        overlay::text(group, "Correct: " + Value::formatNumber(percent) + "%  ", 48, 4, cx + 200,
                      gradeY);
    } else {
        overlay::text(group, grade, 48, 4, cx, gradeY);
    }

    const float timeY = gradeY + 75;
    overlay::text(group, "Time Played: " + formatMinutes(record.min_played), 22, 1, cx, timeY);
    if (record.lastPlayed) {
        std::string day = *record.lastPlayed;  // a date that does not parse shows as stored
        if (auto t = dateToTime(day)) {
            std::tm tm{};
            localtime_r(&*t, &tm);
            char buf[32];
            // strftime returns 0 when the text does not fit, and the stored date is then kept.
            if (std::strftime(buf, sizeof buf, "%a, %b %d", &tm) > 0) day = buf;
        }
        overlay::text(group, "Last Played: " + day, 22, 1, cx, timeY + 40);
    }

    const float historyY = timeY + 150;
    overlay::text(group, "History", 48, 3, cx, historyY);
    const float headsY = historyY + 60;
    // Shared by heads and cells, which add them to different centres: the heads to the screen's,
    // the cells to the view's.
    constexpr float kColumns[] = {-450, -150, 150, 450};
    const char* heads[] = {"DATE", "PLAYED", "RIGHT/WRONG", "GRADE"};
    for (int c = 0; c < 4; ++c) overlay::text(group, heads[c], 32, 1, cx + kColumns[c], headsY);

    auto view = verticalView(*group, headsY + 20, m.screenHeight - historyY - 50);
    view->fields.set("what", "history");
    const float vx = m.screenWidth / 2;
    // Read as the detail opens: the report itself carries no histories.
    const std::vector<HistoryEntry> history = readHistory(record.uid, record.key);
    float y = 20;
    for (const HistoryEntry& h : history) {
        const std::string cells[] = {h.date, formatMinutes(h.minPlayed),
                                     std::to_string(h.right) + "/" + std::to_string(h.wrong),
                                     gradeLetter(h.right, h.wrong)};
        for (int c = 0; c < 4; ++c) overlay::text(view, cells[c], 24, 1, vx + kColumns[c], y);
        y += 40;
    }
    // The blank text stands 50 below the last line: three sessions end at 100 and put it at 150.
    // With no history it goes to 30.
    overlay::text(view, " ", 24, 1, vx, history.empty() ? 30 : y - 40 + 50);

    o.exit->toFront();
    overlay::showAfter(o.exit, kReportShowDelay);
}

}  // namespace app::core::stats
