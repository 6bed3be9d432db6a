/*
 * Reads the article list from JSON, checks it from the outside in (list, article, question,
 * answers) and fetches an article's body from its own text file. Each check fills its output as it
 * goes and returns the first fault in words, or an empty string; parseArticles stores an article
 * only when that string is empty. A faulty article thus adds one line to the faults and leaves the
 * rest usable.
 */
#include "activities/reading/articles.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "activities/frame/content.h"
#include "engine/engine.h"

namespace app::activities::reading {

using nlohmann::json;

// Searches by number and not by index, because a faulty article leaves a gap: without article 2,
// number 3 stands at index 1. The pointer leads into the vector, so it holds only while the list
// stays unchanged.
const ReadingArticle* ReadingArticles::find(int number) const {
    for (const auto& a : articles)
        if (a.number == number) return &a;
    return nullptr;
}

namespace {

// Counts the places where a run of non-blank characters begins, so several blanks in a row or at
// the ends add nothing: "Polar  Bears" gives 2.
std::size_t words(const std::string& text) {
    std::size_t n = 0;
    bool inWord = false;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\t' || c == '\n';
        if (!blank && !inWord) ++n;
        inWord = !blank;
    }
    return n;
}

// Blanks inside the text are fine, at its ends they are not. The test for empty comes first
// because front() and back() need at least one character.
bool oneLine(const std::string& text) {
    return !text.empty() && text.find_first_of("\r\n\t") == std::string::npos &&
           text.front() != ' ' && text.back() != ' ';
}

// What is wrong with the question at place q (from 1), or nothing.
std::string checkQuestion(const json& row, int q, ReadingQuestion& out) {
    const std::string where = "question " + std::to_string(q) + " ";
    if (!row.is_object() || !row.contains("question") || !row["question"].is_string() ||
        !row.contains("answers") || !row["answers"].is_array() || row.size() != 2)
        return where + "needs just the text \"question\" and the list \"answers\"";
    out.question = row["question"].get<std::string>();
    if (!oneLine(out.question) || out.question.back() != '?')
        return where + "must be one line ending with \"?\"";
    if (out.question.size() > kMaxQuestion)
        return where + "has " + std::to_string(out.question.size()) + " characters, more than " +
               std::to_string(kMaxQuestion);
    const json& answers = row["answers"];
    if (answers.size() != kAnswers) return where + "needs four answers";
    // Answers are compared letter for letter, so "White" and "white" pass as two different ones.
    // The insert copies the text, which is why it can still be moved into the output afterwards.
    std::set<std::string> seen;
    for (std::size_t i = 0; i < kAnswers; ++i) {
        if (!answers[i].is_string()) return where + "has an answer that is not a text";
        std::string a = answers[i].get<std::string>();
        if (!oneLine(a)) return where + "has an empty answer or one of several lines";
        if (a.size() > kMaxAnswer)
            return where + "has the answer \"" + a + "\", longer than " +
                   std::to_string(kMaxAnswer) + " characters";
        if (!seen.insert(a).second) return where + "has the answer \"" + a + "\" twice";
        out.answers[i] = std::move(a);
    }
    return "";
}

// Unknown fields are refused before missing ones are looked for, so a misspelled "credits" is
// named in the fault instead of being reported as a missing "credit".
std::string checkArticle(const json& row, ReadingArticle& out) {
    if (!row.is_object()) return "is not an object";
    for (auto it = row.begin(); it != row.end(); ++it)
        if (it.key() != "title" && it.key() != "credit" && it.key() != "questions")
            return "has an unknown field \"" + it.key() + "\"";
    for (const char* field : {"title", "credit"})
        if (!row.contains(field) || !row[field].is_string())
            return std::string("needs the text \"") + field + "\"";
    out.title = row["title"].get<std::string>();
    out.credit = row["credit"].get<std::string>();
    if (!oneLine(out.title) || words(out.title) > 2)
        return "the title \"" + out.title + "\" must be one or two words";
    if (!oneLine(out.credit)) return "the credit line must be one line";
    if (!row.contains("questions") || !row["questions"].is_array() ||
        row["questions"].size() != kQuestions)
        return "needs a list of five \"questions\"";
    for (int q = 1; q <= kQuestions; ++q) {
        ReadingQuestion question;
        if (auto fault =
                checkQuestion(row["questions"][static_cast<std::size_t>(q - 1)], q, question);
            !fault.empty())
            return fault;
        out.questions.push_back(std::move(question));
    }
    return "";
}

}  // namespace

ReadingArticles parseArticles(std::string_view text, std::string_view file) {
    ReadingArticles out;
    const std::string name(file);
    // With these arguments a syntax error gives a discarded value instead of an exception; the
    // next test catches it.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("articles") ||
        !doc["articles"].is_array()) {
        out.faults.push_back(name + ": is not an object with the list \"articles\"");
        return out;
    }
    const json& rows = doc["articles"];
    // A wrong count is noted but does not stop the reading: five rows give this fault and up to
    // five articles, and a seventh row is never looked at.
    if (rows.size() != kArticles)
        out.faults.push_back(name + ": holds " + std::to_string(rows.size()) +
                             " articles, not six");
    for (std::size_t i = 0; i < rows.size() && i < kArticles; ++i) {
        ReadingArticle article;
        // The number comes from the place in the list before the check, so a fault in article 2
        // leaves 1, 3, 4, 5 and 6.
        article.number = static_cast<int>(i) + 1;
        if (auto fault = checkArticle(rows[i], article); !fault.empty())
            out.faults.push_back(name + ": article " + std::to_string(article.number) + ": " +
                                 fault);
        else
            out.articles.push_back(std::move(article));
    }
    return out;
}

ReadingArticles loadArticles() {
    return loadContentFile<ReadingArticles>(kArticlesFile, parseArticles);
}

std::string articleFile(int number) {
    return "article" + std::to_string(number) + ".txt";
}

std::string readBody(int number) {
    auto text = eng::Files::readText(eng::files().resource(articleFile(number)), kMaxBodyBytes);
    return text ? plainText(*text) : std::string();
}

}  // namespace app::activities::reading
