// Fixture images for the snapshot drawings: written once into a temporary skin folder that
// becomes the framework's skin path, so every SetSkin and AddItem finds them by name.
#pragma once

#include <QImage>
#include <QString>

namespace mediasnap {

// The skin folder, with a trailing "/"; created and made the skin path on first use.
const QString& SkinDir();
// An RGB32 test frame: a colour gradient with a grid and a bright disc, different per seed.
QImage TestFrame(int width, int height, int seed);

} // namespace mediasnap
