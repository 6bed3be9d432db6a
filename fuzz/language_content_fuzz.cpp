// The spelling words and the reading articles: any text gives only words that can be dealt out of
// order, in the list of their length and once each, and only articles that can be asked (a title,
// five questions of at most 67 characters ending with "?", four different answers of at most 24
// characters); every fault names the file.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "activities/reading/articles.h"
#include "activities/spelling/words.h"

namespace {

void require(bool ok) {
    if (!ok) std::abort();
}

void requireNamed(const std::vector<std::string>& faults, const std::string& file) {
    for (const auto& f : faults) require(f.rfind(file + ": ", 0) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    namespace sp = app::activities::spelling;
    namespace rd = app::activities::reading;

    const auto lists = sp::parseWords(text, "words.txt");
    requireNamed(lists.faults, "words.txt");
    for (int length = sp::kShortest; length <= sp::kLongest; ++length) {
        const auto& list = lists.of(length);
        require(std::set<std::string>(list.begin(), list.end()).size() == list.size());
        for (const auto& w : list) {
            require(static_cast<int>(w.size()) == length && sp::isSpellingWord(w));
            require(w.find_first_not_of(w.front()) != std::string::npos);  // it can be dealt
        }
    }

    const auto read = rd::parseArticles(text, "articles.json");
    requireNamed(read.faults, "articles.json");
    require(read.articles.size() <= rd::kArticles);
    require(!read.articles.empty() || !read.faults.empty());
    int last = 0;
    for (const auto& a : read.articles) {
        require(a.number > last && a.number <= rd::kArticles);
        last = a.number;
        require(!a.title.empty() && a.questions.size() == rd::kQuestions);
        for (const auto& q : a.questions) {
            require(!q.question.empty() && q.question.size() <= rd::kMaxQuestion &&
                    q.question.back() == '?');
            require(std::set<std::string>(q.answers.begin(), q.answers.end()).size() ==
                    rd::kAnswers);
            for (const auto& answer : q.answers)
                require(!answer.empty() && answer.size() <= rd::kMaxAnswer);
        }
    }
    return 0;
}
