#pragma once
// Whether a nickname may be shown. Every user of a filter takes its own from the factory; the one
// filter there is accepts every name.
#include <memory>
#include <string>
#include <vector>

class INameFilter {
 public:
  virtual ~INameFilter() = default;
  // True when the word must not be shown.
  virtual bool CheckIfBadWord(const std::string& word) const = 0;
  // True when any of the words must not be shown.
  virtual bool CheckIfContainsBadWord(const std::vector<std::string>& words) const = 0;
};

class DumbNameFilter : public INameFilter {
 public:
  bool CheckIfBadWord(const std::string&) const override { return false; }
  bool CheckIfContainsBadWord(const std::vector<std::string>&) const override { return false; }
};

class NameFilterFactory {
 public:
  static std::unique_ptr<INameFilter> MakeNameFilter() { return std::make_unique<DumbNameFilter>(); }
};
