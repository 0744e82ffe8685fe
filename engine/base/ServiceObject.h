// The one live object behind a service's static doors. The program's start-up
// builds each service object and owns it; while it lives, the doors reach it,
// and when it goes, whatever it held goes with it. A door used while no object
// is built (a unit under test on its own) makes a spare one, which Renew()
// replaces with a fresh one.
//
//   class Mailer : public engine::ServiceObject<Mailer> { ... };
//   auto mailer = std::make_unique<Mailer>();   // the start-up
//   Mailer::Live();                             // a door
//
// Every object has a generation of its own, never given twice in a run of
// the program: a continuation that outlives its object keeps the generation
// it started under and ends quietly unless IsLive says it is still the live
// one's. Asking IsLive makes no spare object, so a continuation that runs
// after shut-down finds nothing instead of a fresh object.
#pragma once

#include <memory>

namespace engine {

template <class T>
class ServiceObject {
public:
    ServiceObject(const ServiceObject&) = delete;
    ServiceObject& operator=(const ServiceObject&) = delete;

    static T& Live() {
        if (live_ == nullptr) Spare() = std::make_unique<T>();
        return static_cast<T&>(*live_);
    }
    // True while an object the start-up built is the live one.
    static bool Owned() { return live_ != nullptr && live_ != Spare().get(); }
    // A fresh spare object in place of the spare one; an object the start-up
    // owns stays live and untouched.
    static void Renew() {
        if (Owned()) return;
        Spare().reset();
        Spare() = std::make_unique<T>();
    }

    unsigned Generation() const { return generation_; }
    // Whether an object is live and of that generation.
    static bool IsLive(unsigned generation) { return live_ != nullptr && live_->generation_ == generation; }

protected:
    ServiceObject() : generation_(++generations_) { live_ = this; }
    // A generation never given before, for an object that starts over in place:
    // what it scheduled before no longer counts as its own.
    void NewGeneration() { generation_ = ++generations_; }
    ~ServiceObject() {
        if (live_ == this) live_ = nullptr;
    }

private:
    static std::unique_ptr<T>& Spare() {
        static std::unique_ptr<T> spare;
        return spare;
    }

    static inline ServiceObject* live_ = nullptr;
    static inline unsigned generations_ = 0;
    unsigned generation_;
};

}  // namespace engine
