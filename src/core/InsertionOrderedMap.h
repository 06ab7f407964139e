#pragma once

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace core {

// A map that iterates in insertion order. The catalogue, the live shops and
// the saved zones are all walked "in map order", and that order is the order
// in which the entries were added.
template <class Value>
class InsertionOrderedMap {
 public:
  using Entry = std::pair<std::string, Value>;
  using iterator = typename std::vector<Entry>::iterator;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  // Adds a new entry; false (and nothing changed) when the key exists.
  bool Add(const std::string& key, Value value) {
    if (_index.count(key)) return false;
    _index.emplace(key, _entries.size());
    _entries.emplace_back(key, std::move(value));
    return true;
  }
  // Replaces the value in place (keeping its position) or adds it at the end.
  Value& Set(const std::string& key, Value value) {
    auto it = _index.find(key);
    if (it != _index.end()) return _entries[it->second].second = std::move(value);
    Add(key, std::move(value));
    return _entries.back().second;
  }
  bool Remove(const std::string& key) {
    auto it = _index.find(key);
    if (it == _index.end()) return false;
    const size_t position = it->second;
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
    _index.erase(it);
    for (auto& [k, i] : _index) {
      if (i > position) --i;
    }
    return true;
  }

  bool Contains(const std::string& key) const { return _index.count(key) > 0; }
  Value* Find(const std::string& key) {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_entries[it->second].second;
  }
  const Value* Find(const std::string& key) const {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : &_entries[it->second].second;
  }
  Value& At(const std::string& key) {
    if (Value* v = Find(key)) return *v;
    throw std::out_of_range("no entry \"" + key + "\"");
  }
  const Value& At(const std::string& key) const {
    if (const Value* v = Find(key)) return *v;
    throw std::out_of_range("no entry \"" + key + "\"");
  }

  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  void clear() {
    _entries.clear();
    _index.clear();
  }
  iterator begin() { return _entries.begin(); }
  iterator end() { return _entries.end(); }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }

 private:
  std::vector<Entry> _entries;
  std::unordered_map<std::string, size_t> _index;
};

}  // namespace core
