// A page whose controls are made when it is first needed: when it first shows, or when asked to.
// The window then opens without making the pages nobody has looked at yet.
#pragma once

#include <QWidget>
#include <functional>

class LazyPage : public QWidget {
public:
    using Maker = std::function<void(QWidget* page)>;

    explicit LazyPage(Maker make, QWidget* parent = nullptr);

    // Makes the page's controls, unless they are made already.
    void Make();
    bool Made() const { return !make_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    Maker make_;
};
