// Screens opened by name, for callers that sit below the screen they open:
// the game screen opening a lobby screen, a service showing its stand-in
// pop-up. Screens of one layer call each other's Create directly; this is
// only the way up. The game fills it once at start. An opener takes one
// argument record of the caller's choosing; a name without an opener, or an
// opener asked with another record type, logs and answers false, so a
// missing screen never stops the caller.
#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>

class ScreenOpeners {
public:
    // The argument record of an opener that needs none.
    struct NoArgs {};

    template <class Args>
    static void Register(const std::string& name, std::function<void(const Args&)> opener) {
        if (!opener) return Unregister(name);
        Put(name, typeid(Args), [opener = std::move(opener)](const void* args) {
            opener(*static_cast<const Args*>(args));
        });
    }
    static void Register(const std::string& name, std::function<void()> opener) {
        if (!opener) return Unregister(name);
        Register<NoArgs>(name, [opener = std::move(opener)](const NoArgs&) { opener(); });
    }

    // True when an opener of `name` taking `Args` ran.
    template <class Args>
    static bool Open(const std::string& name, const Args& args) {
        return Call(name, typeid(Args), &args);
    }
    static bool Open(const std::string& name) { return Open(name, NoArgs{}); }

    static bool Has(const std::string& name);
    static void Unregister(const std::string& name);
    // Every opener goes (tests; a run that ends).
    static void Clear();

private:
    using Erased = std::function<void(const void*)>;
    static void Put(const std::string& name, std::type_index type, Erased call);
    static bool Call(const std::string& name, std::type_index type, const void* args);
};
