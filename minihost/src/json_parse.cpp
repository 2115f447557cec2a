#include "json_parse.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "scene_error.h"

namespace {

// Reads the text for the parser and remembers how far it has read: the library places its own
// faults, but a fault found by the handler below (a repeated key) needs the reader's position.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  CountingIterator(const char* at, const char* begin, std::size_t* read)
      : at_(at), begin_(begin), read_(read) {}
  reference operator*() const { return *at_; }
  CountingIterator& operator++() {
    ++at_;
    *read_ = static_cast<std::size_t>(at_ - begin_);
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator before = *this;
    ++*this;
    return before;
  }
  bool operator==(const CountingIterator& other) const { return at_ == other.at_; }
  bool operator!=(const CountingIterator& other) const { return at_ != other.at_; }

 private:
  const char* at_;
  const char* begin_;
  std::size_t* read_;
};

struct Fault {
  std::size_t position = 0;  // 1-based: the fault is the character before it
  std::string reason;
};

// Builds the document through the library's public handler interface and refuses a key that its
// object already holds, which the library would let the later value overwrite.
class DocumentBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  DocumentBuilder(nlohmann::json& root, std::string_view text, const std::size_t& read)
      : root_(root), text_(text), read_(read) {}

  bool null() override { return Add(nullptr); }
  bool boolean(bool v) override { return Add(v); }
  bool number_integer(number_integer_t v) override { return Add(v); }
  bool number_unsigned(number_unsigned_t v) override { return Add(v); }
  bool number_float(number_float_t v, const string_t&) override { return Add(v); }
  bool string(string_t& v) override { return Add(std::move(v)); }
  bool binary(binary_t& v) override { return Add(nlohmann::json::binary(std::move(v))); }
  bool start_object(std::size_t) override { return Open(nlohmann::json::value_t::object); }
  bool start_array(std::size_t) override { return Open(nlohmann::json::value_t::array); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& k) override {
    nlohmann::json& object = *open_.back();
    if (object.contains(k)) {
      fault_ = Fault{KeyStart() + 1, "the key \"" + k + "\" appears twice in one object"};
      return false;
    }
    member_ = &object[k];
    return true;
  }

  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::json::exception& ex) override {
    fault_ = Fault{position, ParseFaultReason(ex.what())};
    return false;
  }

  const std::optional<Fault>& fault() const { return fault_; }

 private:
  // "[json.exception.parse_error.101] parse error at line 1, column 7: syntax error ..." keeps
  // only what follows the library's own prefix and position.
  static std::string ParseFaultReason(const std::string& what) {
    std::string s = what;
    if (const auto close = s.find("] ");
        s.rfind("[json.exception", 0) == 0 && close != std::string::npos) {
      s = s.substr(close + 2);
    }
    if (s.rfind("parse error", 0) == 0) {
      if (const auto colon = s.find(": "); colon != std::string::npos) s = s.substr(colon + 2);
    }
    return "malformed JSON: " + s;
  }

  // The key just read ends with its closing quote; its opening one is the last quote before
  // that which no backslash escapes.
  std::size_t KeyStart() const {
    std::size_t k = std::min(read_, text_.size());
    if (k >= 2) k -= 2;
    for (; k > 0; --k) {
      if (text_[k] != '"') continue;
      std::size_t slashes = 0;
      while (slashes < k && text_[k - 1 - slashes] == '\\') ++slashes;
      if (slashes % 2 == 0) break;
    }
    return k;
  }

  template <class V>
  nlohmann::json* Place(V&& v) {
    if (open_.empty()) {
      root_ = nlohmann::json(std::forward<V>(v));
      return &root_;
    }
    nlohmann::json& parent = *open_.back();
    if (parent.is_array()) {
      parent.emplace_back(std::forward<V>(v));
      return &parent.back();
    }
    *member_ = nlohmann::json(std::forward<V>(v));
    return member_;
  }

  template <class V>
  bool Add(V&& v) {
    Place(std::forward<V>(v));
    return true;
  }

  bool Open(nlohmann::json::value_t type) {
    open_.push_back(Place(type));
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  nlohmann::json& root_;
  std::string_view text_;
  const std::size_t& read_;
  std::vector<nlohmann::json*> open_;
  nlohmann::json* member_ = nullptr;
  std::optional<Fault> fault_;
};

std::string LineAndColumn(std::string_view text, std::size_t position) {
  position = std::min(position, text.size());
  const std::string_view before = text.substr(0, position);
  const std::size_t line =
      1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
  const std::size_t lineStart =
      before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(position - lineStart);
}

}  // namespace

nlohmann::json ParseJson(std::string_view text, const std::string& file) {
  nlohmann::json result;
  std::size_t read = 0;
  DocumentBuilder builder(result, text, read);
  const char* begin = text.data();
  nlohmann::json::sax_parse(CountingIterator(begin, begin, &read),
                            CountingIterator(begin + text.size(), begin, &read), &builder);
  if (const std::optional<Fault>& fault = builder.fault()) {
    throw SceneError(file, LineAndColumn(text, fault->position), fault->reason);
  }
  return result;
}
