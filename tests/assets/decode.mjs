// Decoding checks for the generated media: a PNG is read chunk by chunk (CRC
// checked), its image data inflated and measured against its header; an MP3 is
// walked frame by frame from its first header to its end.
import { inflateSync } from 'node:zlib';

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(buf) {
  let c = 0xffffffff;
  for (const b of buf) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

const CHANNELS = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 };

/** {width, height, colourType} of a PNG whose every chunk and pixel row checks out; throws otherwise. */
export function decodePng(buf) {
  if (buf.length < 8 || buf.readUInt32BE(0) !== 0x89504e47 || buf.readUInt32BE(4) !== 0x0d0a1a0a) throw new Error('no PNG signature');
  let pos = 8;
  let header = null;
  const data = [];
  let ended = false;
  while (pos + 12 <= buf.length) {
    const length = buf.readUInt32BE(pos);
    const type = buf.toString('latin1', pos + 4, pos + 8);
    if (pos + 12 + length > buf.length) throw new Error(`truncated ${type} chunk`);
    const body = buf.subarray(pos + 8, pos + 8 + length);
    if (crc32(buf.subarray(pos + 4, pos + 8 + length)) !== buf.readUInt32BE(pos + 8 + length)) throw new Error(`bad CRC in ${type}`);
    if (type === 'IHDR') header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colourType: body[9], interlace: body[12] };
    if (type === 'IDAT') data.push(body);
    pos += 12 + length;
    if (type === 'IEND') { ended = true; break; }
  }
  if (!header || !ended || data.length === 0) throw new Error('missing IHDR, IDAT or IEND');
  if (header.interlace !== 0 || header.depth !== 8) throw new Error('unexpected PNG layout');
  const pixels = inflateSync(Buffer.concat(data));
  const rowBytes = header.width * CHANNELS[header.colourType];
  if (pixels.length !== header.height * (rowBytes + 1)) throw new Error('image data does not match the header');
  for (let y = 0; y < header.height; y++) if (pixels[y * (rowBytes + 1)] > 4) throw new Error(`bad filter on row ${y}`);
  return header;
}

const BITRATES = {
  1: [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320],
  2: [0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160],
};
const RATES = { 3: [44100, 48000, 32000], 2: [22050, 24000, 16000], 0: [11025, 12000, 8000] };

/** {frames, seconds, sampleRate} of an MP3 (Layer III) whose frames chain to its end; throws otherwise. */
export function decodeMp3(buf) {
  let pos = 0;
  if (buf.toString('latin1', 0, 3) === 'ID3') {
    pos = 10 + ((buf[6] << 21) | (buf[7] << 14) | (buf[8] << 7) | buf[9]);
  }
  let frames = 0;
  let samples = 0;
  let sampleRate = 0;
  while (pos + 4 <= buf.length) {
    const h = buf.readUInt32BE(pos);
    if ((h & 0xffe00000) >>> 0 !== 0xffe00000) {
      if (buf.toString('latin1', pos, pos + 3) === 'TAG' && buf.length - pos === 128) break;
      throw new Error(`lost frame sync at byte ${pos}`);
    }
    const version = (h >>> 19) & 3;
    const layer = (h >>> 17) & 3;
    const bitrate = BITRATES[version === 3 ? 1 : 2][(h >>> 12) & 15];
    const rate = RATES[version]?.[(h >>> 10) & 3];
    if (layer !== 1 || !bitrate || !rate) throw new Error(`bad frame header at byte ${pos}`);
    const perFrame = version === 3 ? 1152 : 576;
    const size = Math.floor(((perFrame / 8) * bitrate * 1000) / rate) + ((h >>> 9) & 1);
    pos += size;
    frames += 1;
    samples += perFrame;
    sampleRate = rate;
  }
  if (pos > buf.length + 1 || frames === 0) throw new Error('truncated MP3');
  return { frames, seconds: samples / sampleRate, sampleRate };
}
