#pragma once

#include "progress/ThreadHandOver.h"
#include "progress/logic/FactTableMaking.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace quorbel::progress {

// Makes the fact table of the window's collection on a thread of its own, once the list shows it: one table at a
// time. A request while one is being made cancels that one, whose table is dropped, and is made once it has ended, so
// that only the newest collection's table is shown. The thread shares with the maker only what both own (the sources
// copied, a cancel flag, the way back), so that a window closed meanwhile leaves it nothing that goes.
class FactTableMaker final : public QObject {
    Q_OBJECT

public:
    using Make = std::function<MadeFactTable(const FactSources&, const std::atomic<bool>& cancel,
                                             const std::function<void(double)>& progress)>;

    explicit FactTableMaker(Make make, QObject* parent = nullptr);
    // Cancels a table being made and waits a moment for its thread; one that does not end by then (a disk that
    // does not answer) is left to end on its own.
    ~FactTableMaker() override;

    void make(FactSources sources);
    bool isMaking() const { return running_ != nullptr; }
    // The newest table made, kept while the next is made; none before the first.
    const std::shared_ptr<const MadeFactTable>& table() const { return table_; }

    // While a table is being made, serves the windows without user input until it has been made (runWhileServing),
    // for a minute at most.
    void waitForTable();

Q_SIGNALS:
    // How far the table being made is, in percent.
    void progressed(int percent);
    // A table was made for the newest request.
    void tableMade();

private:
    // What the maker and its thread share.
    using Job = ThreadHandOver<FactTableMaker, FactSources>;
    void start(FactSources sources);
    void ended(const std::shared_ptr<Job>& job, std::shared_ptr<MadeFactTable> made);

    Make make_;
    std::shared_ptr<Job> running_;
    std::optional<FactSources> waiting_;
    std::shared_ptr<const MadeFactTable> table_;
};

} // namespace quorbel::progress
