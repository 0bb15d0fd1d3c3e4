#pragma once

#include <QObject>

class QKeyEvent;

namespace quorbel {

class AboutBox;

// The About box's behaviour: centred and filled in as it opens; OK, Return and Escape close it.
class AboutBoxFlow : public QObject {
    Q_OBJECT

public:
    explicit AboutBoxFlow(AboutBox& box);

    void load();

private:
    void keyPressed(QKeyEvent* event);

    AboutBox& box_;
};

} // namespace quorbel
