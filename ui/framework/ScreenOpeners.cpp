/*
 * Keeps one table of screen openers by name, so a screen can be opened without its type being
 * known to the caller. Put stores each opener with the type of its arguments, and Call compares
 * that type before passing the untyped pointer on.
 */
#include "ui/framework/ScreenOpeners.h"

#include <map>
#include <utility>

#include "engine/base/Log.h"

namespace {

struct Entry {
    std::type_index type;
    std::function<void(const void*)> call;
};

// Built on first use, so it is ready even for registrations made during static initialisation.
std::map<std::string, Entry, std::less<>>& Openers() {
    static std::map<std::string, Entry, std::less<>> openers;
    return openers;
}

}  // namespace

void ScreenOpeners::Put(const std::string& name, std::type_index type, Erased call) {
    // A second registration under a name replaces the first.
    Openers().insert_or_assign(name, Entry{type, std::move(call)});
}

bool ScreenOpeners::Call(const std::string& name, std::type_index type, const void* args) {
    auto it = Openers().find(name);
    if (it == Openers().end()) {
        engine::LogWarning("No screen opener for " + name);
        return false;
    }
    // The opener gets a bare pointer, so a mismatch must stop here.
    if (it->second.type != type) {
        engine::LogError("The screen opener for " + name + " takes other arguments");
        return false;
    }
    // A copy, so an opener that re-registers its own name runs to its end.
    auto call = it->second.call;
    call(args);
    return true;
}

bool ScreenOpeners::Has(const std::string& name) { return Openers().contains(name); }

void ScreenOpeners::Unregister(const std::string& name) { Openers().erase(name); }

void ScreenOpeners::Clear() { Openers().clear(); }
