#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include "app/element_view.h"
#include "platform/controls.h"

namespace kt {

// A single-line text input. Every user edit goes to TextInput::setText; focus in and out are
// the element's start and end of editing. The caption, if any, sits small above the text.
class LineInputView : public QLineEdit, public ElementView {
  public:
    LineInputView(TextInput& input, QWidget* parent, ViewContext& context);
    void sync(Aspect aspect) override;
    void detach() override { input_ = nullptr; }
    void placed() override;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    TextInput* input_;
    ViewContext& context_;
};

class MultiLineInputView : public QPlainTextEdit, public ElementView {
  public:
    MultiLineInputView(TextInput& input, QWidget* parent, ViewContext& context);
    void sync(Aspect aspect) override;
    void detach() override { input_ = nullptr; }
    void placed() override;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    TextInput* input_;
    ViewContext& context_;
};

}  // namespace kt
