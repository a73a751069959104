// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

// The catalogue in use: each language offered is compiled into the program, and a text that no
// catalogue has is said as written.
#include "Translation.h"

#include <gtest/gtest.h>

#include "Language.h"

namespace quartigiro {
namespace {

class InUse : public ::testing::Test {
protected:
    void TearDown() override { Translation::use(QString::fromLatin1(kDesignLanguage)); }
};

TEST_F(InUse, EachLanguageOfferedIsCompiledIntoTheProgram) {
    for (const Language& language : kLanguages) {
        const QString code = QLatin1String(language.code);
        Translation::use(code);
        EXPECT_EQ(Translation::code(), code);
        // GIOCA is the one word every language says its own way.
        const QString gioca = translated("Form1", "GIOCA");
        if (code == QLatin1String(kDesignLanguage)) {
            EXPECT_EQ(gioca, QStringLiteral("GIOCA"));
        } else {
            EXPECT_NE(gioca, QStringLiteral("GIOCA")) << language.code << " has no catalogue";
        }
    }
}

TEST_F(InUse, ATextNoCatalogueHasIsSaidAsWritten) {
    Translation::use(QStringLiteral("en"));
    EXPECT_EQ(translated("Nowhere", "Ciao, è così"), QString::fromUtf8("Ciao, è così"));
}

}  // namespace
}  // namespace quartigiro
