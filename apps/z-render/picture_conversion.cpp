#include "z-render/picture_conversion.h"

#include "files/picture_file.h"
#include "platform/headless/png_file.h"
#include "platform/headless/screen_image.h"
#include "z-render/render_run.h"

namespace z::headless {

int convertPictureToPng(const ConvertOptions& options, std::ostream& err) {
  const files::PictureFileRead picture = files::readPictureFile(options.picFile);
  if (!picture.image) {
    err << "z-render: " << picture.error << "\n";
    return kExitFileFailed;
  }
  const auto rgb = rgbImage(*picture.image, pixelColorsFor(options.background, options.palette));
  if (!writePng(options.pngFile, rgb, kScreenWidth, kScreenHeight)) {
    err << "z-render: cannot write " << options.pngFile.string() << "\n";
    return kExitFileFailed;
  }
  return kExitOk;
}

}  // namespace z::headless
