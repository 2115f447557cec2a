// Animation time and validity intervals.
//
// Time is counted in host ticks. An interval holds every time from start to end, both included.
// The empty interval is start = end = TIME_NegInfinity; every operation that produces an
// interval with nothing in it gives exactly that value, so == compares emptiness too.
#pragma once

#include <climits>

typedef int TimeValue;

constexpr TimeValue TIME_NegInfinity = INT_MIN;
constexpr TimeValue TIME_PosInfinity = INT_MAX;

class Interval {
 public:
  // A default interval is empty.
  constexpr Interval() : start_(TIME_NegInfinity), end_(TIME_NegInfinity) {}
  constexpr Interval(TimeValue s, TimeValue e) : start_(s), end_(e) {
    if (s > e) SetEmpty();
  }

  constexpr void Set(TimeValue s, TimeValue e) { *this = Interval(s, e); }
  constexpr void SetStart(TimeValue s) { Set(s, end_); }
  constexpr void SetEnd(TimeValue e) { Set(start_, e); }
  constexpr void SetInfinite() {
    start_ = TIME_NegInfinity;
    end_ = TIME_PosInfinity;
  }
  constexpr void SetEmpty() {
    start_ = TIME_NegInfinity;
    end_ = TIME_NegInfinity;
  }
  constexpr void SetInstant(TimeValue t) { start_ = end_ = t; }

  constexpr TimeValue Start() const { return start_; }
  constexpr TimeValue End() const { return end_; }
  constexpr bool Empty() const { return start_ == TIME_NegInfinity && end_ == TIME_NegInfinity; }
  constexpr bool IsInfinite() const {
    return start_ == TIME_NegInfinity && end_ == TIME_PosInfinity;
  }

  constexpr bool InInterval(TimeValue t) const { return !Empty() && start_ <= t && t <= end_; }
  constexpr bool InInterval(const Interval& i) const {
    return !i.Empty() && InInterval(i.start_) && InInterval(i.end_);
  }

  // Intersection.
  constexpr Interval& operator&=(const Interval& o) {
    if (Empty() || o.Empty()) {
      SetEmpty();
    } else {
      Set(start_ > o.start_ ? start_ : o.start_, end_ < o.end_ ? end_ : o.end_);
    }
    return *this;
  }
  constexpr Interval operator&(const Interval& o) const {
    Interval r = *this;
    r &= o;
    return r;
  }

  constexpr bool operator==(const Interval& o) const = default;

 private:
  TimeValue start_;
  TimeValue end_;
};

// Every time, and no time.
inline constexpr Interval FOREVER(TIME_NegInfinity, TIME_PosInfinity);
inline constexpr Interval NEVER;
