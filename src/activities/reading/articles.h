// The reading articles. Each article's body is a plain text file of the resource folder,
// "article<N>.txt" (N from 1 to 6), read whole when the article is shown; its title, credit line
// and questions are rows of assets/activities/reading/articles.json:
//
//     {"articles": [{"title": "Penguins", "credit": "...", "questions": [
//         {"question": "What color is a penguin's belly?",
//          "answers": ["White", "Black", "Blue", "Yellow"]}, ...]}, ...]}
//
// Six articles, numbered by their place in the list; a title of one or two words; a credit line
// of one sentence; five questions each, one sentence ending with "?" of at most 67 characters;
// four different answers of at most 24 characters, the right one first. An article with a fault
// is left out (its number is never shown), and the others keep their numbers.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace app::activities::reading {

inline constexpr const char* kArticlesFile = "activities/reading/articles.json";
inline constexpr int kArticles = 6, kQuestions = 5, kAnswers = 4;
inline constexpr std::size_t kMaxQuestion = 67, kMaxAnswer = 24;
// An article's text is far smaller than this; a larger file is not read.
inline constexpr std::size_t kMaxBodyBytes = 64 * 1024;

struct ReadingQuestion {
    std::string question;
    std::array<std::string, kAnswers> answers;  // the right one first
};

struct ReadingArticle {
    int number = 0;  // 1 to 6: its body is "article<number>.txt"
    std::string title, credit;
    std::vector<ReadingQuestion> questions;  // kQuestions, asked in this order
};

struct ReadingArticles {
    std::vector<ReadingArticle> articles;  // the sound ones, by number
    std::vector<std::string> faults;       // "<file>: article <n>: <what is wrong>"

    // The article of that number, or null when it is not among them.
    const ReadingArticle* find(int number) const;
};

ReadingArticles parseArticles(std::string_view json, std::string_view file);
// The file from the resource folder; each fault is told on standard error.
ReadingArticles loadArticles();

// "article<n>.txt".
std::string articleFile(int number);
// The body of article number: the file's text with a byte-order mark dropped and Windows line
// ends made plain; empty when the file cannot be read.
std::string readBody(int number);

}  // namespace app::activities::reading
