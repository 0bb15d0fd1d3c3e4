#pragma once

#include <QApplication>
#include <QWidget>

// What the start form shows, and nothing else: a backdrop window, then in front of it a centred window with a menu
// bar of three entries, a 646 x 381 picture drawn with QPainter and a one-line banner.
struct MinimalStartForm {
    // Shows the backdrop.
    explicit MinimalStartForm(QApplication& application);
    // Centres the window and shows it.
    void showWindow();

    QWidget backdrop{nullptr, Qt::Window | Qt::FramelessWindowHint};
    QWidget window;
};
