// The content of Spelling and Reading Comprehension as the program reads it: every spelling word
// can be dealt and has its clip, the lists have their lengths and letters; every article has its
// text, its questions answerable from it, and labels that fit their buttons, measured with the
// real font; and both readers against damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "activities/reading/articles.h"
#include "activities/reading/reading.h"
#include "activities/spelling/words.h"
#include "engine/engine.h"
#include "gx/label_fit.h"
#include "gx/text.h"
#include "support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
namespace sp = app::activities::spelling;
namespace rd = app::activities::reading;

// Holds the word list, the articles and both parsers to fixed expectations. The real files are
// parsed and set against the built clips, the transcript table and the measured button widths,
// while hand-written texts with known faults go through the same parsers to pin what is dropped
// and how it is reported. A missing file becomes an empty string here, so it shows as failed
// counts or parser faults further on, not as a read error. The expected counts are written by
// hand, so a change to the words or articles has to be matched in these tests.
std::string built(const std::string& path) {
    return eng::Files::readText(fs::path(TILLOWBY_RESOURCES) / path).value_or("");
}

// std::tolower is defined for values that fit an unsigned char, and char may be signed, so a byte
// above 127 has to be cast before the call.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The words column of every row of a transcript table, by clip.
std::map<std::string, std::string> transcripts(const std::string& table) {
    std::map<std::string, std::string> out;
    // A table that cannot be opened gives an empty map without a message; the ASSERT on the first
    // word looked up then stops the spelling test.
    std::ifstream in(fs::path(TILLOWBY_SOURCE_DIR) / "assets" / "voices" / table);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        // Columns are parted by tabs. For "spelling/ball", tab, "Ball.", tab, notes: the tabs are
        // at 13 and 19, so the words are the 19 - 13 - 1 = 5 characters from 14 on. With no second
        // tab the words run to the end of the line.
        const auto tab2 = line.find('\t', tab + 1);
        const std::string clip = line.substr(0, tab);
        // Asked before the assignment below, which would create the key itself. It is an EXPECT
        // because gtest's ASSERT macros cannot be used in a function that returns a value.
        EXPECT_EQ(out.count(clip), 0u) << clip << " is in " << table << " twice";
        out[clip] =
            line.substr(tab + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab - 1);
    }
    return out;
}

// Adds nothing to EngineTest; it gives these tests a suite name of their own on the same set-up.
class LanguageContent : public testing_support::EngineTest {};

// ---- Spelling --------------------------------------------------------------------------------

TEST_F(LanguageContent, TheSpellingListsHaveTheirWordsAndEveryWordCanBeDealtAndIsSaid) {
    // The file name goes in twice: once as the path to read, once as the name that begins the
    // parser's fault messages.
    const auto lists = sp::parseWords(built(sp::kWordsFile), sp::kWordsFile);
    for (const auto& f : lists.faults) ADD_FAILURE() << f;
    // The right-hand side stays an optional, so a source file that cannot be read is unequal to
    // any string. Were both sides turned into "", two missing files would pass as equal.
    EXPECT_EQ(built(sp::kWordsFile),
              eng::Files::readText(fs::path(TILLOWBY_SOURCE_DIR) / "assets" / sp::kWordsFile))
        << "the built file is the source";

    // Per length: the words, those with some letter more than once, those with a doubled one.
    struct Shape {
        // A doubled letter is also a repeated one, so doubled can never exceed repeated: "ball"
        // counts in both, "level" in repeated alone. The row {7, 51, 12, 0} means 51 words of
        // seven letters, 12 with a letter that comes back, none with the same letter side by side.
        int length;
        std::size_t words, repeated, doubled;
    } shapes[] = {
        {4, 86, 17, 13}, {5, 73, 23, 16}, {6, 59, 28, 17}, {7, 51, 12, 0}, {8, 49, 14, 7}};
    const auto said = transcripts("spelling.tsv");
    std::set<char> letters;
    // Kept outside the loop over the lengths, as is the set of letters, so that both cover the
    // whole file.
    std::set<std::string> all;
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.length);
        const auto& list = lists.of(shape.length);
        EXPECT_EQ(list.size(), shape.words);
        std::size_t repeated = 0, doubled = 0;
        for (const auto& w : list) {
            // insert().second is false when the word was already there, which makes this the check
            // for duplicates.
            EXPECT_TRUE(all.insert(w).second) << w;
            EXPECT_EQ(w.size(), static_cast<std::size_t>(shape.length)) << w;
            EXPECT_TRUE(sp::isSpellingWord(w)) << w;
            letters.insert(w.begin(), w.end());
            // Adds a bool as 0 or 1. "ball" has the set {a, b, l}, and 3 < 4 counts it; "tree" has
            // {e, r, t} and counts as well.
            repeated += std::set<char>(w.begin(), w.end()).size() < w.size();
            doubled += std::adjacent_find(w.begin(), w.end()) != w.end();
            // Its clip is built and says the word itself.
            EXPECT_TRUE(
                fs::exists(fs::path(TILLOWBY_RESOURCES) / ("voices/spelling/" + w + ".mp3")))
                << w;
            auto row = said.find("spelling/" + w);
            // Has to stop the test, as the next line dereferences the iterator.
            ASSERT_NE(row, said.end()) << w;
            // The transcript writes the word as a sentence, so "Ball." is lowered and compared
            // with "ball" plus a full stop.
            EXPECT_EQ(lower(row->second), w + ".") << w;
        }
        EXPECT_EQ(repeated, shape.repeated);
        EXPECT_EQ(doubled, shape.doubled);
    }
    EXPECT_EQ(letters.size(), 26u) << "every letter a to z";

    // The prompt and the letters by their names.
    EXPECT_TRUE(fs::exists(fs::path(TILLOWBY_RESOURCES) / "voices/spelling/spelltheword.mp3"));
    for (char c = 'a'; c <= 'z'; ++c) {
        // The letter clips share a folder with the word clips. The names cannot clash, since the
        // words have four to eight letters.
        const std::string clip = std::string("spelling/") + c;
        EXPECT_TRUE(fs::exists(fs::path(TILLOWBY_RESOURCES) / ("voices/" + clip + ".mp3"))) << c;
        // Stops before at(), which throws on a clip that the table lacks.
        ASSERT_TRUE(said.count(clip)) << c;
        EXPECT_EQ(said.at(clip), std::string(1, static_cast<char>(std::toupper(c))) + ".");
    }
}

TEST_F(LanguageContent, TheWordReaderKeepsTheSoundWordsAndNamesEveryFaultByLine) {
    const std::string text =
        "\xEF\xBB\xBF# a comment\r\n"
        "ball\r\n"
        "\n"
        "  tree  \n"
        "Ball\n"          // line 5: a capital
        "cat\n"           // line 6: too short
        "elephants\n"     // line 7: too long
        "zzzz\n"          // line 8: one letter only
        "ball\n"          // line 9: twice
        "caf\xC3\xA9s\n"  // line 10: not a to z
        "ab1d\n"          // line 11
        "question";       // no line end at the end
    const auto lists = sp::parseWords(text, "words.txt");
    EXPECT_EQ(lists.of(4), (std::vector<std::string>{"ball", "tree"}));
    EXPECT_EQ(lists.of(8), (std::vector<std::string>{"question"}));
    // Lengths outside four to eight give an empty list, not an error, so a caller may ask for
    // them.
    EXPECT_TRUE(lists.of(3).empty());
    EXPECT_TRUE(lists.of(9).empty());
    std::vector<std::string> where;
    for (const auto& f : lists.faults) where.push_back(f.substr(0, f.find(": \"")));
    EXPECT_EQ(where, (std::vector<std::string>{"words.txt: line 5", "words.txt: line 6",
                                               "words.txt: line 7", "words.txt: line 8",
                                               "words.txt: line 9", "words.txt: line 10",
                                               "words.txt: line 11"}));
}

// ---- Reading ---------------------------------------------------------------------------------

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> out;
    std::string w;
    // The added blank ends the last word; without it a text that stops on a letter would lose that
    // word.
    for (char c : text + " ") {
        // Whatever is not a letter or digit parts words, so "it's" gives "it" and "s". The article
        // lengths below are counted this way.
        if (std::isalnum(static_cast<unsigned char>(c))) {
            w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else if (!w.empty()) {
            out.push_back(w);
            w.clear();
        }
    }
    return out;
}

// Whether the text holds the word or one that begins as it does (its first five letters, so
// that "bicycle" finds "bicycles" and "swimming" finds "swimmers").
bool mentions(const std::vector<std::string>& text, const std::string& word) {
    // A word of five letters or fewer is its own stem: "owl" finds "owls", but "owls" does not
    // find "owl".
    const std::string stem = word.substr(0, 5);
    return std::any_of(text.begin(), text.end(),
                       [&](const std::string& t) { return t.rfind(stem, 0) == 0; });
}

// Ties each article to its body through a.number, then checks length, line ends, credit, label
// widths and that the right answer can be found in the text. The faults and the count come first,
// as a dropped article would otherwise go unchecked in the loop.
TEST_F(LanguageContent, EveryArticleHasItsTextAndQuestionsThatItAnswersOnButtonsThatHoldThem) {
    const auto read = rd::parseArticles(built(rd::kArticlesFile), rd::kArticlesFile);
    for (const auto& f : read.faults) ADD_FAILURE() << f;
    ASSERT_EQ(read.articles.size(), 6u);
    // Words of an answer that need not stand in the text. They are in lower case because wordsOf()
    // lowers what is looked up here.
    const std::set<std::string> small{"the", "and", "with", "its", "not", "there", "near", "in",
                                      "on",  "a",   "of",   "is",  "do",  "me",    "i"};
    std::set<std::string> titles;
    for (const auto& a : read.articles) {
        SCOPED_TRACE(a.title);
        EXPECT_TRUE(titles.insert(a.title).second);
        const std::string body = rd::readBody(a.number);
        const auto text = wordsOf(body);
        EXPECT_GE(text.size(), 250u);
        EXPECT_LE(text.size(), 400u);
        EXPECT_EQ(body.find('\r'), std::string::npos);
        EXPECT_NE(a.credit.find("Tillowby"), std::string::npos) << "our own text says so";

        // The measuring uses the same size and room constants that the reading code declares, so a
        // change to either one is tested against the titles at once.
        EXPECT_TRUE(
            app::gx::fitLabel(a.title, app::gx::kFont, rd::kTitleLabelSize, rd::kTitleRoom).fits)
            << "on its chooser button";
        for (const auto& q : a.questions) {
            SCOPED_TRACE(q.question);
            // Three lines at most above the answers.
            EXPECT_LE(eng::Text(q.question, app::gx::kFont, rd::kQuestionSize, rd::kQuestionWidth)
                          .lines()
                          .size(),
                      3u);
            // Wrong answers are measured as well, since they stand on buttons too.
            for (const auto& answer : q.answers) {
                const auto fit = app::gx::fitLabel(answer, app::gx::kFont, rd::kAnswerLabelSize,
                                                   rd::kAnswerRoom);
                EXPECT_TRUE(fit.fits) << answer << " is " << fit.width << " wide at " << fit.size;
            }
            // The right answer is told in the text: each of its words stands there.
            for (const auto& w : wordsOf(q.answers[0]))
                if (!small.count(w)) {
                    // An EXPECT, so one run lists all the missing words of an answer.
                    EXPECT_TRUE(mentions(text, w)) << q.answers[0] << ": " << w;
                }
        }
    }
}

TEST_F(LanguageContent, TheArticleReaderLeavesOutAnArticleWithAFaultAndKeepsTheOthersNumbers) {
    // The parts are pasted into the JSON as they are, so a quote or backslash in a title or
    // question would have to be escaped by the caller.
    auto article = [](const std::string& title, const std::string& questions) {
        return R"({"title": ")" + title + R"(", "credit": "Ours.", "questions": [)" + questions +
               "]}";
    };
    auto question = [](const std::string& q, const std::string& answers) {
        return R"({"question": ")" + q + R"(", "answers": [)" + answers + "]}";
    };
    const std::string good4 = R"("A", "B", "C", "D")";
    // Puts the question under test last, at index 4, after the sound ones "Why 0?" to "Why 3?".
    // Each of those is followed by ", ", so last must not be empty.
    auto five = [&](const std::string& last) {
        std::string s;
        for (int i = 0; i < 4; ++i) s += question("Why " + std::to_string(i) + "?", good4) + ", ";
        return s + last;
    };
    // The limits are tested from just above: 67 letters and a "?" make 68 characters against 67,
    // and 25 letters stand against 24. A null fault marks the sound case, and the other texts are
    // looked for as part of the message.
    struct Case {
        const char* name;
        std::string article;
        const char* fault;  // what the fault says, or none for a sound article
    } cases[] = {
        {"sound", article("Sea Turtles", five(question("Who?", good4))), nullptr},
        {"a title of three words", article("Big Sea Turtles", five(question("Who?", good4))),
         "one or two words"},
        {"four questions", article("Owls", question("Who?", good4)), "five"},
        {"no question mark", article("Owls", five(question("Who", good4))), "\"?\""},
        {"a question too long", article("Owls", five(question(std::string(67, 'a') + "?", good4))),
         "more than 67"},
        {"three answers", article("Owls", five(question("Who?", R"("A", "B", "C")"))),
         "four answers"},
        {"an answer twice", article("Owls", five(question("Who?", R"("A", "B", "A", "D")"))),
         "twice"},
        {"an answer too long",
         article("Owls",
                 five(question("Who?", R"("A", "B", "C", ")" + std::string(25, 'x') + "\""))),
         "longer than 24"},
        {"an empty answer", article("Owls", five(question("Who?", R"("A", "", "C", "D")"))),
         "empty"},
        {"an unknown field", R"({"title": "Owls", "credit": "Ours.", "picture": "owl.png"})",
         "unknown field"},
        {"not an object", R"("Owls")", "not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case stands second among six; the others are sound.
        const std::string sound = article("Bees", five(question("Who?", good4)));
        // One sound article, the case and four more sound ones make six, so the complaint about
        // the number of articles stays out of the result. The sound ones share a title, which the
        // reader accepts; unique titles are checked on the real file instead.
        std::string json = R"({"articles": [)" + sound + ", " + c.article;
        for (int i = 0; i < 4; ++i) json += ", " + sound;
        json += "]}";
        const auto read = rd::parseArticles(json, "articles.json");
        std::vector<int> numbers;
        for (const auto& a : read.articles) numbers.push_back(a.number);
        if (!c.fault) {
            EXPECT_TRUE(read.faults.empty());
            EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5, 6}));
            EXPECT_EQ(read.articles[1].title, "Sea Turtles");
            EXPECT_EQ(read.articles[1].questions[4].answers[0], "A");
            continue;
        }
        // The number is the place in the file, not in the list that was kept. readBody() goes by
        // it, so closing the gap would give articles 3 to 6 the wrong texts.
        EXPECT_EQ(numbers, (std::vector<int>{1, 3, 4, 5, 6}));
        // A single fault also shows that the count of six is taken from the file: five articles
        // are left, yet no second message comes.
        ASSERT_EQ(read.faults.size(), 1u);
        EXPECT_EQ(read.faults[0].rfind("articles.json: article 2: ", 0), 0u) << read.faults[0];
        EXPECT_NE(read.faults[0].find(c.fault), std::string::npos) << read.faults[0];
    }

    // A file that is no list of articles, or one of the wrong length, says so.
    for (const std::string bad : {"", "[]", R"({"articles": 3})", "{\"articles\": [tru"}) {
        // The texts are an empty file, a list without its object, a number where the list belongs,
        // and JSON cut off in a word. Each gives one fault and no articles, without an exception.
        const auto read = rd::parseArticles(bad, "articles.json");
        EXPECT_TRUE(read.articles.empty());
        ASSERT_EQ(read.faults.size(), 1u) << bad;
    }
    const auto one = rd::parseArticles(
        R"({"articles": [)" + article("Bees", five(question("Who?", good4))) + "]}", "a.json");
    // A wrong count is reported but does not drop the article that was read.
    EXPECT_EQ(one.articles.size(), 1u);
    ASSERT_EQ(one.faults.size(), 1u);
    EXPECT_NE(one.faults[0].find("not six"), std::string::npos);
}

// The file name is built from the number, and a file that is not there gives "" with no exception,
// so the caller has to allow for an empty body.
TEST_F(LanguageContent, AnArticleThatCannotBeReadHasAnEmptyBody) {
    EXPECT_EQ(rd::articleFile(3), "article3.txt");
    EXPECT_EQ(rd::readBody(99), "");
    EXPECT_FALSE(rd::readBody(1).empty());
}

}  // namespace
