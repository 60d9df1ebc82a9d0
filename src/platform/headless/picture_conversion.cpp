/*
 * Converts one picture file to a PNG: read, colour with the chosen background and palette,
 * enlarge, write. Either file failing gives a message on err and the same exit code.
 */
#include "platform/headless/picture_conversion.h"

#include "files/picture_file.h"
#include "platform/headless/png_file.h"
#include "platform/headless/render_run.h"
#include "platform/headless/screen_image.h"

namespace z::headless {

int convertPictureToPng(const ConvertOptions& options, std::ostream& err) {
  const files::PictureFileRead picture = files::readPictureFile(options.picFile);
  // Returning here leaves any existing PNG untouched, as nothing has been written yet.
  if (!picture.image) {
    err << "z-render: " << picture.error << "\n";
    return kExitFileFailed;
  }
  const pictures::ColorPicture colors =
      pictures::screenPicture(*picture.image, pixelColorsFor(options.background, options.palette));
  if (!writePng(options.pngFile, pictures::scaledPicture(colors, options.pixelScale))) {
    err << "z-render: cannot write " << options.pngFile.string() << "\n";
    return kExitFileFailed;
  }
  return kExitOk;
}

}  // namespace z::headless
