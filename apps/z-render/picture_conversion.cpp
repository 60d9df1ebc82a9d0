/*
 * Reads the picture file, colours it for the chosen background and palette, enlarges it by the
 * pixel scale and leaves the PNG to an OutputWriter. A failed read returns before the writer
 * exists, so an older PNG stays as it was.
 */
#include "z-render/picture_conversion.h"

#include "files/picture_file.h"
#include "platform/headless/screen_image.h"
#include "z-render/output_writer.h"
#include "z-render/render_run.h"

namespace z::headless {

int convertPictureToPng(const ConvertOptions& options, std::ostream& out, std::ostream& err) {
  const files::PictureFileRead picture = files::readPictureFile(options.picFile);
  if (!picture.image) {
    err << "z-render: " << picture.error << "\n";
    return kExitFileFailed;
  }
  OutputWriter writer(out, err);
  const pictures::ColorPicture colors =
      pictures::screenPicture(*picture.image, pixelColorsFor(options.background, options.palette));
  writer.writePng(options.pngFile, pictures::scaledPicture(colors, options.pixelScale));
  return writer.failed() ? kExitFileFailed : kExitOk;
}

}  // namespace z::headless
