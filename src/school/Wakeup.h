#pragma once

namespace quorbel::school {

// A signal another thread can give to break off a wait for the server at once: a descriptor that becomes readable.
class Wakeup {
public:
    Wakeup();
    ~Wakeup();
    Wakeup(const Wakeup&) = delete;
    Wakeup& operator=(const Wakeup&) = delete;

    void signal();
    bool signalled() const;
    int descriptor() const { return descriptor_; }

private:
    int descriptor_ = -1;
};

} // namespace quorbel::school
