// The files that follow the start (web/packages.py): each stage's art and music, fetched
// one package after another in the order a game reaches them while the child is on the
// preloader and the welcome screen, and written into the file system as each arrives.
// Until a file is there the game knows it as one to come (limelight_file_to_come): a
// picture of it is drawn once it is prepared, and the game waits for it behind a short
// loading bar; a recording of it starts when it is there.
Module['LimelightFiles'] = (function () {
  var RETRY_MS = 3000;
  var listing = null, toCome = {}, received = 0, total = 0, allArrived = null;
  var current = {got: 0, size: 0};  // the package on its way now
  var listeners = [];

  function normal(path) { return path.replace(/\/\.\//g, '/').replace(/\/{2,}/g, '/'); }

  function read() {
    if (listing) return listing;
    try {
      listing = JSON.parse(FS.readFile('/assets/packages.json', {encoding: 'utf8'}));
    } catch (e) {
      listing = {startArt: [], packages: []};
    }
    listing.packages.forEach(function (p) {
      total += p.size;
      p.files.forEach(function (f) { toCome[f[0]] = p.name; });
    });
    return listing;
  }

  // The package's bytes, with the bar following them as they come.
  function download(p) {
    return fetch(p.file).then(function (response) {
      if (!response.ok) throw new Error(p.file + ': ' + response.status);
      if (!response.body || !response.body.getReader) return response.arrayBuffer();
      var reader = response.body.getReader(), parts = [], got = 0;
      function next() {
        return reader.read().then(function (step) {
          if (step.done) return;
          parts.push(step.value);
          got += step.value.length;
          received += step.value.length;
          current = {got: got, size: p.size};
          return next();
        });
      }
      return next().then(function () {
        received -= got;
        var all = new Uint8Array(got), at = 0;
        parts.forEach(function (part) { all.set(part, at); at += part.length; });
        return all.buffer;
      });
    }).then(function (buffer) {
      if (buffer.byteLength !== p.size) throw new Error(p.file + ': ' + buffer.byteLength + ' bytes of ' + p.size);
      return buffer;
    });
  }

  function store(p, buffer) {
    var bytes = new Uint8Array(buffer);
    p.files.forEach(function (f) {
      var path = f[0], folder = path.slice(0, path.lastIndexOf('/'));
      FS.mkdirTree(folder);
      FS.writeFile(path, bytes.subarray(f[1], f[1] + f[2]));
      delete toCome[path];
    });
    received += p.size;
    return Promise.all(listeners.map(function (l) { return l(p); }));
  }

  // One package after another; one that fails is asked for again a little later (a
  // tablet that lost its network for a moment), so the game never stays without it.
  function fetchAll() {
    var chain = Promise.resolve();
    read().packages.forEach(function (p) {
      chain = chain.then(function again() {
        return download(p).then(function (buffer) { return store(p, buffer); }, function (e) {
          console.warn('limelight: ' + e + '; trying again');
          return new Promise(function (r) { setTimeout(r, RETRY_MS); }).then(again);
        });
      });
    });
    return chain;
  }

  return {
    read: read,
    toCome: function (path) { return toCome[normal(path)] !== undefined; },
    // Part of everything that follows the start that has arrived, 0 to 1.
    progress: function () { return total ? received / total : 1; },
    // Part of the package on its way now that has arrived (the one a waiting stage
    // waits for: they come in the order they are played).
    currentProgress: function () { return current.size ? Math.min(1, current.got / current.size) : 0; },
    onArrival: function (listener) { listeners.push(listener); },
    start: function () {
      if (!allArrived) allArrived = fetchAll();
      return allArrived;
    }
  };
})();
