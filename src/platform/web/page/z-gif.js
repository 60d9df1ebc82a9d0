// The page's GIF recording: the graphics screen at its own 320 x 200, each changed frame as
// the page showed it and for as long, as the window's Ctrl+F6 records it. The sixteen
// colours are the global colour table and index 16 is "unchanged", so each frame after the
// first stores only the rectangle that changed, its unchanged pixels transparent. Time on a
// text screen is left out, frames closer together than viewers keep (2 hundredths) are
// merged, a picture that stays longer than one frame may last goes on in unchanged frames,
// and the GIF loops for ever. It holds at most 20,000 frames.
"use strict";

const zGif = (() => {
  const WIDTH = 320;
  const HEIGHT = 200;
  const TRANSPARENT = 16;
  const TABLE_BITS = 5;
  const MIN_DELAY = 2;
  const MAX_DELAY = 65535;
  const MAX_FRAMES = 20000;
  const MAX_CODES = 4096;

  // GIF's LZW: codes of growing width, least significant bit first, in blocks of 255 bytes.
  function compress(indices, bytes) {
    const clear = 1 << TABLE_BITS;
    const end = clear + 1;
    let width = TABLE_BITS + 1;
    let next = end + 1;
    let table = new Map();
    const packed = [];
    let bits = 0;
    let count = 0;
    const put = (code) => {
      bits |= code << count;
      count += width;
      while (count >= 8) {
        packed.push(bits & 0xff);
        bits >>>= 8;
        count -= 8;
      }
    };
    put(clear);
    let prefix = indices[0];
    for (let i = 1; i < indices.length; ++i) {
      const key = (prefix << 8) | indices[i];
      const known = table.get(key);
      if (known !== undefined) {
        prefix = known;
        continue;
      }
      put(prefix);
      if (next === MAX_CODES) {
        put(clear);
        table = new Map();
        next = end + 1;
        width = TABLE_BITS + 1;
      } else {
        if (next >= 1 << width) ++width;
        table.set(key, next++);
      }
      prefix = indices[i];
    }
    put(prefix);
    put(end);
    if (count > 0) packed.push(bits & 0xff);
    bytes.push(TABLE_BITS);
    for (let i = 0; i < packed.length; i += 255) {
      const block = packed.slice(i, i + 255);
      bytes.push(block.length, ...block);
    }
    bytes.push(0);
  }

  function word(value) {
    return [value & 0xff, (value >> 8) & 0xff];
  }

  class Encoder {
    constructor(colours) {
      this.bytes = [...new TextEncoder().encode("GIF89a"), ...word(WIDTH), ...word(HEIGHT),
        0x80 | ((TABLE_BITS - 1) << 4) | (TABLE_BITS - 1), 0, 0];
      for (let i = 0; i < 1 << TABLE_BITS; ++i) {
        const rgb = colours[i] || 0;
        this.bytes.push((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
      }
      this.bytes.push(0x21, 0xff, 11, ...new TextEncoder().encode("NETSCAPE2.0"), 3, 1, 0, 0, 0);
      this.shown = null;
      this.frames = 0;
    }

    changed(picture) {
      if (!this.shown) return { x: 0, y: 0, width: WIDTH, height: HEIGHT };
      let left = WIDTH;
      let right = -1;
      let top = HEIGHT;
      let bottom = -1;
      for (let y = 0; y < HEIGHT; ++y) {
        for (let x = 0; x < WIDTH; ++x) {
          if (picture[y * WIDTH + x] === this.shown[y * WIDTH + x]) continue;
          left = Math.min(left, x);
          right = Math.max(right, x);
          top = Math.min(top, y);
          bottom = Math.max(bottom, y);
        }
      }
      // Nothing changed: a single unchanged pixel still gives the frame its time.
      if (right < 0) return { x: 0, y: 0, width: 1, height: 1 };
      return { x: left, y: top, width: right - left + 1, height: bottom - top + 1 };
    }

    addFrame(picture, delay) {
      const area = this.changed(picture);
      const transparent = this.shown !== null;
      const shownFor = Math.min(MAX_DELAY, Math.max(MIN_DELAY, delay));
      // Graphic control: drawn over what stays, for shownFor hundredths.
      this.bytes.push(0x21, 0xf9, 4, (1 << 2) | (transparent ? 1 : 0), ...word(shownFor),
        transparent ? TRANSPARENT : 0, 0);
      this.bytes.push(0x2c, ...word(area.x), ...word(area.y), ...word(area.width),
        ...word(area.height), 0);
      const indices = new Uint8Array(area.width * area.height);
      let i = 0;
      for (let y = area.y; y < area.y + area.height; ++y) {
        for (let x = area.x; x < area.x + area.width; ++x) {
          const colour = picture[y * WIDTH + x];
          indices[i++] = transparent && this.shown[y * WIDTH + x] === colour ? TRANSPARENT : colour;
        }
      }
      compress(indices, this.bytes);
      this.shown = picture;
      ++this.frames;
    }

    finish() {
      return new Uint8Array([...this.bytes, 0x3b]);
    }
  }

  // A recording of the frames the page shows, each with the time it was shown at.
  class Recording {
    constructor(colours) {
      this.encoder = new Encoder(colours);
      this.pending = null;
      this.graphicsShown = false;
    }

    full() {
      return this.encoder.frames >= MAX_FRAMES;
    }

    // `picture`: the graphics screen's colour indices, 320 x 200; null for a text screen.
    frameShown(seconds, picture) {
      const now = Math.round(seconds * 100);
      if (!picture) {
        if (this.pending) this.flush(now);
        return;
      }
      if (this.pending && same(this.pending.picture, picture)) return;
      if (this.pending && now - this.pending.start < MIN_DELAY) {
        this.pending.picture = picture;  // too soon for a frame of its own: the later one shows
        return;
      }
      if (this.pending) this.flush(now);
      if (!this.full()) this.pending = { picture, start: now };
      this.graphicsShown = true;
    }

    flush(end) {
      let shown = end - this.pending.start;
      while (shown > MAX_DELAY && !this.full()) {
        this.encoder.addFrame(this.pending.picture, MAX_DELAY);
        shown -= MAX_DELAY;
      }
      if (!this.full()) this.encoder.addFrame(this.pending.picture, shown);
      this.pending = null;
    }

    // The GIF's bytes; null when the graphics screen never showed.
    stop(seconds) {
      if (this.pending) this.flush(Math.round(seconds * 100));
      return this.graphicsShown ? this.encoder.finish() : null;
    }

    frames() {
      return this.encoder.frames;
    }
  }

  function same(a, b) {
    for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  return { Recording, WIDTH, HEIGHT };
})();
