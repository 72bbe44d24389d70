#pragma once

#include "lettermaat.h"

#include <QFont>

#include <memory>

// The face a drawing's texts are written in, measured as the rules measure
// a text: from this font, once for each face.
std::shared_ptr<const regels::Lettermaat> lettermaatVan(const QFont &letter);
