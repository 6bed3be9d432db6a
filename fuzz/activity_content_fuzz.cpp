// The activities' content files: any text read as the word-problem templates keeps only rows that
// make sound problems (their placeholders the kind's, words between them, every number given its
// place, read aloud piece by piece); read as the balloon colours or the graphs' content, it keeps
// only plain picture names, real colours and lists of their exact length; read as the weather
// report, only known states with three cities apart on their maps, combinations whose pairs make
// sense and templates with each placeholder once. Every fault names the file.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "activities/graphs/content.h"
#include "activities/weather/report.h"
#include "activities/wordprobs/balloons.h"
#include "activities/wordprobs/problem.h"
#include "activities/wordprobs/templates.h"

namespace {

namespace wp = app::activities::wordprobs;

void require(bool ok) {
    if (!ok) std::abort();
}

bool named(const std::vector<std::string>& faults, const std::string& file) {
    for (const auto& f : faults)
        if (f.rfind(file + ": ", 0) != 0) return false;
    return true;
}

void checkTemplates(const std::string& text) {
    const wp::TemplateTable t = wp::parseTemplates(text, "t.json");
    require(named(t.faults, "t.json"));
    std::set<int> numbers;
    for (const wp::WordTemplate& w : t.templates) {
        require(w.number >= 1 && numbers.insert(w.number).second);
        require(wp::slotsFit(w.kind, w.slots()));
        // The tokens give the text back, and no two placeholders stand together.
        std::string back;
        for (std::size_t i = 0; i < w.tokens.size(); ++i) {
            const wp::Token& k = w.tokens[i];
            back += k.placeholder ? (k.slot == wp::Slot::Money ? "#" : "$") : k.text;
            if (i > 0) require(!(k.placeholder && w.tokens[i - 1].placeholder));
        }
        require(back == w.text);
        require(!w.pieces().empty());
        // A problem at the top of every range: each number in its place, each piece and number
        // read in turn.
        const wp::KindRule& rule = wp::ruleOf(w.kind);
        std::vector<int> n;
        for (int i = 0; i < rule.numbers; ++i) n.push_back(rule.ranges[i].hi);
        const wp::WordProblem p = wp::problemOf(w, n);
        require(p.question.find('#') == std::string::npos);
        require(p.answer == wp::answerOf(w.kind, n));
        require(!p.explain.empty());
        require(p.voice.size() == w.pieces().size() + w.slots().size());
        std::size_t pieces = 0;
        for (const auto& clip : p.voice)
            if (clip.rfind("word/", 0) == 0)
                require(clip ==
                        "word/" + std::to_string(w.number) + "_" + std::to_string(++pieces));
            else
                require(clip.rfind("numbers/", 0) == 0);
    }
}

void checkBalloons(const std::string& text) {
    const wp::BalloonColours b = wp::parseBalloonColours(text, "b.json");
    require(named(b.faults, "b.json"));
    for (const auto& c : b.colours) {
        require(!c.name.empty());
        for (char ch : c.name) require(ch >= 'a' && ch <= 'z');
        require(c.burst.a == 1);
    }
}

void checkGraphs(const std::string& text) {
    namespace gr = app::activities::graphs;
    const gr::GraphsContent c = gr::parseContent(text, "g.json");
    require(named(c.faults, "g.json"));
    require(c.players.empty() || c.players.size() == gr::kPlayers);
    require(c.shapeColours.empty() || c.shapeColours.size() == gr::kShapeColours);
    require(c.barColours.empty() || c.barColours.size() == gr::kBarColours);
    for (const auto& p : c.players) require(!p.empty() && p.size() <= gr::kMostNameBytes);
}

void checkReport(const std::string& text) {
    namespace wea = app::activities::weather;
    const wea::ReportContent r = wea::parseReport(text, "r.json");
    require(named(r.faults, "r.json"));
    std::set<std::string> keys;
    for (const auto& s : r.states) {
        require(keys.insert(s.key).second);
        for (const auto& c : s.cities)
            require(!c.name.empty() && std::abs(c.dx) <= wea::kMostOffset &&
                    std::abs(c.dy) <= wea::kMostOffset);
    }
    for (const auto& c : r.combinations) {
        require(std::set<std::string>(c.begin(), c.end()).size() == 4);
        require(!wea::pairFault(c[0], c[1]) && !wea::pairFault(c[2], c[3]));
    }
    for (const auto& t : r.templates) {
        const std::string out = wea::fillTemplate(t, "A", "B", {"w", "x", "y", "z"});
        require(out.find('{') == std::string::npos && out.back() == '.');
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkTemplates(text);
    checkBalloons(text);
    checkGraphs(text);
    checkReport(text);
    return 0;
}
