#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

namespace compat {

/// The range forms of find and find_if on the iterator algorithms, for the web
/// build's libc++ 13 that has no std::ranges algorithms.
namespace iterator_ranges {

template <class Range, class Value, class Projection = std::identity>
auto find(Range&& range, const Value& value, Projection projection = {}) {
  return std::find_if(std::begin(range), std::end(range),
                      [&](auto&& e) { return std::invoke(projection, e) == value; });
}

template <class Range, class Predicate>
auto find_if(Range&& range, Predicate predicate) {
  return std::find_if(std::begin(range), std::end(range), std::move(predicate));
}

}  // namespace iterator_ranges

#ifdef __cpp_lib_ranges
namespace ranges = std::ranges;
#else
namespace ranges = iterator_ranges;
#endif

}  // namespace compat
