// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// What the game's texts cost alone: the empty window with every text of the game's first frame,
// in the font the game shows it in and at about its place, as plain labels. Nothing else of the
// game is here (no dial, no pictures, no buttons, no rules, no session bus), so bench/run can
// tell how much of the game's start-up is its text, which no change that keeps the game's pixels
// can take away, and how much is the rest.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "DesignFont.h"
#include "FirstFrameProbe.h"
#include "HelpText.h"
#include "WebAddress.h"

namespace {

QLabel* addText(const char* text, const QFont& font, QPoint place, QWidget& window) {
    auto* label = new QLabel(QString::fromUtf8(text), &window);
    label->setFont(font);
    label->move(place);
    return label;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QWidget window;
    window.resize(544, 481);
    const quartigiro::DesignFonts fonts;
    addText("RUOTA LA LANCETTA  DI ...", fonts.smallBold, {352, 8}, window);
    addText("90", fonts.mediumBold, {367, 56}, window);
    addText("° in ", fonts.mediumBold, {384, 56}, window);
    addText("GIOCA", fonts.largeBold, {458, 140}, window);
    addText("TENTATIVI", fonts.mediumBold, {352, 192}, window);
    addText("PUNTEGGIO", fonts.mediumBold, {432, 192}, window);
    addText("0", fonts.largeBold, {384, 216}, window);
    addText("0", fonts.largeBold, {472, 216}, window);
    addText("AGGIORNA", fonts.mediumBold, {352, 252}, window);
    addText("ESCI", fonts.mediumBold, {464, 252}, window);
    addText(quartigiro::kWebAddress, fonts.small, {368, 304}, window);
    QLabel* help = addText(quartigiro::kHelpText, fonts.small, {8, 352}, window);
    help->setGeometry(8, 352, 521, 121);
    help->setFrameStyle(QFrame::Box | QFrame::Plain);
    help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    help->setWordWrap(true);
    quartigiro::bench::quitAfterFirstFrame(window);
    window.show();
    return QApplication::exec();
}
