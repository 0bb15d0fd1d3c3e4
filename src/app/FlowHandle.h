#pragma once

#include <functional>
#include <memory>

namespace quorbel {

// The code behind one window, as the program's window set keeps it: owned, whatever its class, and loaded once
// the window is made. Any class with a load() serves.
class FlowHandle {
public:
    FlowHandle() = default;
    template <typename Flow>
    explicit FlowHandle(std::unique_ptr<Flow> flow) : load_([raw = flow.get()] { raw->load(); }), flow_(std::move(flow))
    {
    }

    explicit operator bool() const { return flow_ != nullptr; }
    // Runs the window's load sequence; nothing for a window without code behind it.
    void load() const
    {
        if (load_)
            load_();
    }

private:
    std::function<void()> load_;
    std::shared_ptr<void> flow_;
};

} // namespace quorbel
