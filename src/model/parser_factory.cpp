/*
 * Keeps a map from language id to creator function behind one mutex and fills it with the built-in
 * creators on the first registration or lookup. Both public entry points run that fill before they
 * take the lock. Creating a parser is a lookup followed by a call to the creator, made after the
 * lock is released.
 */
#include "model/parser_factory.h"

#include <map>
#include <mutex>

namespace ZK7NS {

namespace {

// Function-local statics: registrations run from static constructors of
// other sources, whose order is not known.
std::mutex& registry_lock() {
  static std::mutex lock;
  return lock;
}

std::map<unsigned int, LanguageParserCreator>& registry() {
  static std::map<unsigned int, LanguageParserCreator> creators;
  return creators;
}

LanguageParserCreator set_creator(unsigned int language, LanguageParserCreator creator) {
  std::lock_guard<std::mutex> hold(registry_lock());
  auto& creators = registry();
  auto it = creators.find(language);
  // Read before the map changes, because erasing invalidates the iterator.
  LanguageParserCreator previous = it != creators.end() ? it->second : nullptr;
  if (creator != nullptr)
    creators[language] = creator;
  else if (it != creators.end())
    creators.erase(it);
  return previous;
}

void add_builtin(unsigned int language, LanguageParserCreator creator) { set_creator(language, creator); }

std::once_flag g_builtins_once;
// The callback ends in set_creator, which locks the mutex itself, so callers must not hold the
// non-recursive lock here.
void ensure_builtins() { std::call_once(g_builtins_once, [] { RegisterBuiltinLanguageParsers(&add_builtin); }); }

}  // namespace

LanguageParserCreator RegisterLanguageParsers(unsigned int language, LanguageParserCreator creator) {
  ensure_builtins();
  return set_creator(language, creator);
}

LanguageParserCreator GetLanguageParsers(unsigned int language) {
  ensure_builtins();
  std::lock_guard<std::mutex> hold(registry_lock());
  auto it = registry().find(language);
  return it != registry().end() ? it->second : nullptr;
}

AnyParser* CreateParser(ParserRole role, unsigned int language) {
  LanguageParserCreator creator = GetLanguageParsers(language);
  return creator != nullptr ? creator(role, language) : nullptr;
}

}  // namespace ZK7NS
