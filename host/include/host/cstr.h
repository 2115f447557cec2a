// The host's narrow string (TSTR in the plug-in's code).
#pragma once

#include <string>

// Wraps a std::string for code that works with C strings: a null pointer coming in counts as empty
// text, and the text goes out as a terminated pointer, also by implicit conversion.
class CStr {
 public:
  CStr() = default;
  CStr(const char* s) : s_(s ? s : "") {}
  CStr(const std::string& s) : s_(s) {}

  // The pointer belongs to this string; changing or destroying the CStr can leave it dangling.
  const char* data() const { return s_.c_str(); }
  operator const char*() const { return s_.c_str(); }
  int Length() const { return static_cast<int>(s_.size()); }
  // Tests for empty text, so a CStr built from "" answers true just like one built from a null
  // pointer.
  bool isNull() const { return s_.empty(); }
  // Grows with spaces or cuts to n characters.
  void Resize(int n) { s_.resize(n < 0 ? 0 : static_cast<size_t>(n), ' '); }
  const std::string& str() const { return s_; }

  // Replaces the text with the formatted one; answers its length.
  int printf(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Unchecked: i must lie in 0 to Length(), and the terminator at Length() must stay '\0'.
  char& operator[](int i) { return s_[static_cast<size_t>(i)]; }
  char operator[](int i) const { return s_[static_cast<size_t>(i)]; }

  CStr& operator=(const char* s) {
    s_ = s ? s : "";
    return *this;
  }
  CStr& operator+=(const CStr& o) {
    s_ += o.s_;
    return *this;
  }
  CStr& operator+=(const char* s) {
    if (s) s_ += s;
    return *this;
  }
  CStr operator+(const CStr& o) const { return CStr(s_ + o.s_); }

  friend bool operator==(const CStr& a, const CStr& b) { return a.s_ == b.s_; }
  friend bool operator==(const CStr& a, const char* b) { return a.s_ == (b ? b : ""); }
  // Orders byte by byte, case-sensitively: "B" precedes "a", and "item10" precedes "item9".
  friend bool operator<(const CStr& a, const CStr& b) { return a.s_ < b.s_; }
  friend bool operator<(const CStr& a, const char* b) { return a.s_ < (b ? b : ""); }
  friend bool operator<(const char* a, const CStr& b) { return (a ? a : "") < b.s_; }

 private:
  std::string s_;
};

typedef CStr TSTR;
