// SPDX-FileCopyrightText: 2026 Quartigiro contributors
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointF>

#include "Surface.h"

namespace quartigiro {

class Form1;

// What a drag finds at a point of the window's client area: the dial's own hit test on the dial,
// a button or another control elsewhere, and the window background where there is no control
// (and beyond the window's edge, which the pointer can only reach across it).
Surface surfaceAt(const Form1& form, QPointF windowPos);

}  // namespace quartigiro
