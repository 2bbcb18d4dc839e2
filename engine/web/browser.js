// The browser's side of the art and text seams (declared in Browser.h): SVG documents
// parsed and their elements drawn by the browser's own SVG renderer, text measured and
// drawn by its canvas, and both read back as premultiplied ARGB32 pixels.
//
// An element is drawn from a picture of its own (LimelightArt.isolated).
// Pictures load asynchronously: the page prepares the preloader's before the game starts
// and the rest while the preloader plays (LimelightArt.prepare); the art of a file still
// on its way (web/files.js) is known from the manifest until it arrives
// (LimelightArt.arrive). An element whose picture is not ready yet answers "not yet",
// and the game waits for it.

mergeInto(LibraryManager.library, {
  // The page prepares the art through it (shell.html).
  $LimelightArt__postset: 'Module["LimelightArt"] = LimelightArt;',
  // SDL's sound code calls these runtime helpers, which the runtime leaves out unless asked.
  $LimelightArt__deps: ['$autoResumeAudioContext', '$dynCall'],
  $LimelightArt: {
    documents: [null],  // by number; 0 is none
    byKey: {},
    manifest: null,
    canvas: null,
    allPrepared: Promise.resolve(),  // the start's art beyond the preloader's

    // The art manifest made with the native build: the size of every file, the ink of
    // every element, the elements the symbols draw, the extents of the faces.
    readManifest: function() {
      if (LimelightArt.manifest) return LimelightArt.manifest;
      try {
        LimelightArt.manifest = JSON.parse(FS.readFile('/assets/art-manifest.json', {encoding: 'utf8'}));
      } catch (e) {
        LimelightArt.manifest = {art: {}, fonts: {}};
      }
      return LimelightArt.manifest;
    },

    parse: function(key, text) {
      var waiting = LimelightArt.byKey[key] && LimelightArt.documents[LimelightArt.byKey[key]];
      if (waiting && waiting.doc) return LimelightArt.byKey[key];
      var doc = new DOMParser().parseFromString(text, 'image/svg+xml');
      var root = doc.documentElement;
      if (!root || root.localName !== 'svg' || doc.getElementsByTagName('parsererror').length) return 0;
      if (waiting) {
        // The file has arrived: the document the game already holds gets its content.
        waiting.doc = doc;
        return LimelightArt.byKey[key];
      }
      var entry = {key: key, doc: doc, pictures: {}, width: 0, height: 0};
      var known = LimelightArt.readManifest().art[key];
      if (known) {
        entry.width = known.width;
        entry.height = known.height;
      } else {
        var vb = (root.getAttribute('viewBox') || '').trim().split(/[\s,]+/).map(Number);
        if (vb.length === 4 && vb.every(isFinite)) {
          entry.width = vb[2];
          entry.height = vb[3];
        } else {
          entry.width = parseFloat(root.getAttribute('width')) || 0;
          entry.height = parseFloat(root.getAttribute('height')) || 0;
        }
      }
      LimelightArt.documents.push(entry);
      return LimelightArt.byKey[key] = LimelightArt.documents.length - 1;
    },

    // The element `id` with the groups around it (clones without their other children),
    // so that it is drawn in place with their transforms and styles, as the native
    // renderer draws it; what they refer to (a shape it repeats, a gradient, a clip) is
    // copied into `defs` unless `present` says it is there already.
    isolate: function(entry, id, defs, present) {
      var index = LimelightArt.index(entry), target = index[id];
      if (!target) return null;
      var root = entry.doc.documentElement, chain = [];
      for (var n = target.parentNode; n && n !== root; n = n.parentNode) chain.unshift(n);
      var top = null, parent = null;
      chain.forEach(function(g) {
        var c = g.cloneNode(false);
        if (parent) parent.appendChild(c); else top = c;
        parent = c;
      });
      var element = target.cloneNode(true);
      if (parent) parent.appendChild(element); else top = element;
      var queue = [];
      var note = function(ref) { if (!present[ref]) { present[ref] = true; queue.push(ref); } };
      var scan = function(el, deep) {
        for (var i = 0; i < el.attributes.length; ++i) {
          var v = el.attributes[i].value, m, re = /url\(\s*['"]?#([^)'"\s]+)/g;
          while ((m = re.exec(v))) note(m[1]);
          if (el.attributes[i].localName === 'href' && v.charAt(0) === '#') note(v.slice(1));
        }
        if (deep) for (var c = el.firstElementChild; c; c = c.nextElementSibling) scan(c, true);
      };
      chain.forEach(function(g) { scan(g, false); });
      scan(target, true);
      while (queue.length) {
        var ref = index[queue.shift()];
        if (!ref) continue;
        defs.appendChild(ref.cloneNode(true));
        scan(ref, true);
      }
      return top;
    },

    // One picture per document for every element the symbols draw, each in a cell of its
    // own (its ink and a margin, in the document's units), so that the page decodes a
    // picture per file rather than one per element.
    sheet: function(entry, ids) {
      var NS = 'http://www.w3.org/2000/svg', known = LimelightArt.readManifest().art[entry.key];
      var out = entry.doc.documentElement.cloneNode(false);
      out.removeAttribute('viewBox');
      var defs = entry.doc.createElementNS(NS, 'defs');
      out.appendChild(defs);
      var present = {}, cells = {}, pad = 4, x = 0, y = 0, rowHeight = 0, width = 0;
      ids.forEach(function(id) {
        var ink = known && known.ink[id];
        if (!ink || !(ink[2] > 0 && ink[3] > 0)) return;
        var node = LimelightArt.isolate(entry, id, defs, present);
        if (!node) return;
        var w = ink[2] + 2 * pad, h = ink[3] + 2 * pad;
        if (x > 0 && x + w > 8192) { x = 0; y += rowHeight + pad; rowHeight = 0; }
        var cell = entry.doc.createElementNS(NS, 'svg');
        cell.setAttribute('x', x);
        cell.setAttribute('y', y);
        cell.setAttribute('width', w);
        cell.setAttribute('height', h);
        cell.setAttribute('viewBox', (ink[0] - pad) + ' ' + (ink[1] - pad) + ' ' + w + ' ' + h);
        cell.setAttribute('overflow', 'hidden');
        cell.appendChild(node);
        out.appendChild(cell);
        cells[id] = {x: x, y: y, w: w, h: h, left: ink[0] - pad, top: ink[1] - pad};
        x += w + pad;
        rowHeight = Math.max(rowHeight, h);
        width = Math.max(width, x);
      });
      out.setAttribute('width', Math.max(1, width));
      out.setAttribute('height', Math.max(1, y + rowHeight));
      var img = new Image();
      img.src = URL.createObjectURL(new Blob([new XMLSerializer().serializeToString(out)], {type: 'image/svg+xml'}));
      img.pending = img.decode().then(function() { img.prepared = true; }, function() { img.prepared = false; });
      entry.sheet = {image: img, cells: cells};
      return img.pending;
    },

    // A document of its own for one element not on a sheet: its picture is ready some
    // time after the first request.
    isolated: function(entry, id) {
      var NS = 'http://www.w3.org/2000/svg';
      var out = entry.doc.documentElement.cloneNode(false), defs = entry.doc.createElementNS(NS, 'defs');
      out.appendChild(defs);
      var node = LimelightArt.isolate(entry, id, defs, {});
      if (!node) return null;
      out.appendChild(node);
      out.setAttribute('width', entry.width);
      out.setAttribute('height', entry.height);
      return new XMLSerializer().serializeToString(out);
    },

    // Every element with an id, by id (the first of a repeated one).
    index: function(entry) {
      if (entry.ids) return entry.ids;
      var ids = {}, all = entry.doc.getElementsByTagName('*');
      for (var i = 0; i < all.length; ++i) {
        var v = all[i].getAttribute('id');
        if (v && !(v in ids)) ids[v] = all[i];
      }
      return entry.ids = ids;
    },

    // The picture of an element not on its document's sheet, made on first request.
    picture: function(entry, id) {
      if (entry.pictures[id]) return entry.pictures[id];
      var text = LimelightArt.isolated(entry, id);
      if (text === null) return null;
      var img = new Image();
      img.src = URL.createObjectURL(new Blob([text], {type: 'image/svg+xml'}));
      var ready = img.decode().then(function() { img.prepared = true; }, function() { img.prepared = false; });
      entry.pictures[id] = img;
      img.pending = ready;
      return img;
    },

    // A document for a file on its way: its size and its elements' ink are the
    // manifest's, its pictures come when it does.
    expect: function(key) {
      if (LimelightArt.byKey[key]) return LimelightArt.byKey[key];
      var known = LimelightArt.readManifest().art[key];
      if (!known) return 0;
      LimelightArt.documents.push({key: key, doc: null, pictures: {}, width: known.width, height: known.height});
      return LimelightArt.byKey[key] = LimelightArt.documents.length - 1;
    },

    // A file that was on its way has arrived: its document is parsed and its sheet made.
    arrive: function(key) {
      var art = LimelightArt.readManifest().art[key];
      var n = LimelightArt.parse(key, FS.readFile('/assets/' + key, {encoding: 'utf8'}));
      return n && art ? LimelightArt.sheet(LimelightArt.documents[n], art.drawn) : Promise.resolve();
    },

    // Parses every file the manifest names that is here and prepares each element the
    // symbols draw: those of `first` (the preloader's files) before the promise resolves,
    // `progress(done, total)` following them, the others after it, while the game runs.
    // The files still to come (`toCome(path)`) are expected instead.
    prepare: function(progress, first, toCome) {
      var art = LimelightArt.readManifest().art, waits = [], later = [];
      Object.keys(art).forEach(function(key) {
        if (toCome && toCome('/assets/' + key)) {
          LimelightArt.expect(key);
          return;
        }
        var n = LimelightArt.parse(key, FS.readFile('/assets/' + key, {encoding: 'utf8'}));
        if (!n) return;
        if (!first || first.indexOf(key) >= 0) waits.push(LimelightArt.sheet(LimelightArt.documents[n], art[key].drawn));
        else later.push(n);
      });
      var done = 0;
      waits.forEach(function(w) { w.then(function() { if (progress) progress(++done, waits.length); }); });
      return Promise.all(waits).then(function() {
        LimelightArt.allPrepared = Promise.all(later.map(function(n) {
          return LimelightArt.sheet(LimelightArt.documents[n], art[LimelightArt.documents[n].key].drawn);
        }));
      });
    },

    context: function(width, height) {
      if (!LimelightArt.canvas) LimelightArt.canvas = document.createElement('canvas');
      var c = LimelightArt.canvas;
      if (c.width < width || c.height < height) {
        c.width = Math.max(c.width, width);
        c.height = Math.max(c.height, height);
        LimelightArt.ctx = null;
      }
      if (!LimelightArt.ctx) LimelightArt.ctx = c.getContext('2d', {willReadFrequently: true});
      var ctx = LimelightArt.ctx;
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.clearRect(0, 0, width, height);
      return ctx;
    },

    // The canvas's straight RGBA into premultiplied ARGB32, a pixel at a time as one
    // 32-bit word (memory is little-endian: RGBA bytes read as 0xAABBGGRR).
    readBack: function(ctx, width, height, out) {
      var src = new Uint32Array(ctx.getImageData(0, 0, width, height).data.buffer);
      var dst = HEAPU32, o = out >> 2, n = src.length;
      for (var i = 0; i < n; ++i) {
        var v = src[i], a = v >>> 24;
        if (a === 255) {
          dst[o + i] = (v & 0xFF00FF00) | ((v & 0xFF) << 16) | ((v >>> 16) & 0xFF);
        } else if (a === 0) {
          dst[o + i] = 0;
        } else {
          var r = ((v & 0xFF) * a + 127) / 255 | 0, g = (((v >>> 8) & 0xFF) * a + 127) / 255 | 0;
          var b = (((v >>> 16) & 0xFF) * a + 127) / 255 | 0;
          dst[o + i] = ((a << 24) | (r << 16) | (g << 8) | b) >>> 0;
        }
      }
    },

    font: function(family, bold, size) {
      return (bold ? 'bold ' : '') + size + 'px "' + family.replace(/"/g, '') + '", "Comic Neue", sans-serif';
    },

    measure: function(family, bold, size, text) {
      var ctx = LimelightArt.context(1, 1);
      ctx.font = LimelightArt.font(family, bold, size);
      return ctx.measureText(text);
    }
  },

  limelight_svg_parse__deps: ['$LimelightArt'],
  limelight_svg_parse: function(key, text, length) {
    return LimelightArt.parse(UTF8ToString(key), UTF8ToString(text, length));
  },

  limelight_svg_known__deps: ['$LimelightArt'],
  limelight_svg_known: function(key) {
    return LimelightArt.byKey[UTF8ToString(key)] || 0;
  },

  limelight_svg_has__deps: ['$LimelightArt'],
  limelight_svg_has: function(n, id) {
    var entry = LimelightArt.documents[n];
    if (entry && !entry.doc) {  // on its way: the manifest knows its elements
      var known = LimelightArt.readManifest().art[entry.key];
      return known && known.ink[UTF8ToString(id)] ? 1 : 0;
    }
    return entry && entry.doc.getElementById(UTF8ToString(id)) ? 1 : 0;
  },

  limelight_svg_size__deps: ['$LimelightArt'],
  limelight_svg_size: function(n, out) {
    var entry = LimelightArt.documents[n];
    HEAPF64[out >> 3] = entry ? entry.width : 0;
    HEAPF64[(out >> 3) + 1] = entry ? entry.height : 0;
  },

  limelight_svg_ink__deps: ['$LimelightArt'],
  limelight_svg_ink: function(n, idPtr, out) {
    var entry = LimelightArt.documents[n], id = UTF8ToString(idPtr);
    if (!entry) return 0;
    var known = LimelightArt.readManifest().art[entry.key], r = null;
    if (known && known.ink[id]) {
      r = known.ink[id];
    } else {
      // Not measured natively (a document made at run time): the browser's own measure.
      if (!entry.doc) return 0;
      var el = entry.doc.getElementById(id);
      if (!el) return 0;
      var host = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
      host.style.position = 'absolute';
      host.style.visibility = 'hidden';
      host.appendChild(document.importNode(entry.doc.documentElement, true));
      document.body.appendChild(host);
      var inner = host.querySelector('[id="' + id.replace(/"/g, '') + '"]');
      var b = inner && inner.getBBox ? inner.getBBox() : null;
      document.body.removeChild(host);
      if (!b) return 0;
      r = [b.x, b.y, b.width, b.height];
    }
    for (var i = 0; i < 4; ++i) HEAPF64[(out >> 3) + i] = r[i];
    return 1;
  },

  limelight_svg_draw__deps: ['$LimelightArt'],
  limelight_svg_draw: function(n, idPtr, sx, sy, left, top, width, height, out) {
    var entry = LimelightArt.documents[n], id = UTF8ToString(idPtr);
    if (!entry) return 0;
    // Not yet: the file is on its way, or its sheet is being prepared.
    if (!entry.doc) return 2;
    var sheet = entry.sheet;
    if (sheet && sheet.cells[id] && sheet.image.prepared === undefined) return 2;
    var cell = sheet && sheet.image.prepared ? sheet.cells[id] : null;
    var img = cell ? sheet.image : LimelightArt.picture(entry, id);
    if (!img) return 0;
    if (img.prepared === undefined) return 2;
    if (!img.prepared) return 0;
    var ctx = LimelightArt.context(width, height);
    ctx.setTransform(sx, 0, 0, sy, -left, -top);
    if (cell) ctx.drawImage(img, cell.x, cell.y, cell.w, cell.h, cell.left, cell.top, cell.w, cell.h);
    else ctx.drawImage(img, 0, 0, entry.width, entry.height);
    LimelightArt.readBack(ctx, width, height, out);
    return 1;
  },

  limelight_file_to_come: function(path) {
    var files = Module['LimelightFiles'];
    return files && files.toCome(UTF8ToString(path)) ? 1 : 0;
  },

  limelight_text_advance__deps: ['$LimelightArt'],
  limelight_text_advance: function(family, bold, size, text) {
    return LimelightArt.measure(UTF8ToString(family), bold, size, UTF8ToString(text)).width;
  },

  limelight_text_ink__deps: ['$LimelightArt'],
  limelight_text_ink: function(family, bold, size, text, out) {
    var m = LimelightArt.measure(UTF8ToString(family), bold, size, UTF8ToString(text));
    var l = m.actualBoundingBoxLeft, r = m.actualBoundingBoxRight;
    var a = m.actualBoundingBoxAscent, d = m.actualBoundingBoxDescent;
    var p = out >> 3;
    HEAPF64[p] = -l;
    HEAPF64[p + 1] = -a;
    HEAPF64[p + 2] = Math.max(0, l + r);
    HEAPF64[p + 3] = Math.max(0, a + d);
  },

  limelight_font_extents__deps: ['$LimelightArt'],
  limelight_font_extents: function(family, bold, out) {
    var fonts = LimelightArt.readManifest().fonts || {};
    var f = fonts[UTF8ToString(family) + (bold ? ' bold' : '')];
    if (!f) return 0;
    var p = out >> 3;
    HEAPF64[p] = f.ascent;
    HEAPF64[p + 1] = f.descent;
    HEAPF64[p + 2] = f.height;
    return 1;
  },

  limelight_text_draw__deps: ['$LimelightArt'],
  limelight_text_draw: function(family, bold, size, color, sx, sy, left, top, width, height, count, lines, origins, out) {
    var ctx = LimelightArt.context(width, height);
    ctx.setTransform(sx, 0, 0, sy, -left, -top);
    ctx.font = LimelightArt.font(UTF8ToString(family), bold, size);
    ctx.fillStyle = 'rgb(' + ((color >> 16) & 255) + ',' + ((color >> 8) & 255) + ',' + (color & 255) + ')';
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
    var texts = UTF8ToString(lines).split('\n'), p = origins >> 3;
    for (var i = 0; i < count; ++i) ctx.fillText(texts[i] || '', HEAPF64[p + 2 * i], HEAPF64[p + 2 * i + 1]);
    LimelightArt.readBack(ctx, width, height, out);
  }
});
