// The files that follow the start (web/packages.py): each stage's art and music, fetched
// one package after another in the order a game reaches them while the child is on the
// preloader and the welcome screen, and written into the file system as each arrives.
// Until a file is there the game knows it as one to come (limelight_file_to_come): a
// picture of it is drawn once it is prepared, and the game waits for it behind a short
// loading bar; a recording of it starts when it is there.
Module['LimelightFiles'] = (function () {
  var listing = null, toCome = {}, received = 0, total = 0, allArrived = null;
  var trouble = null;  // the package that failed to come: {error, resume}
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

  // The package's bytes, checked against its length and SHA-256, with the bar following
  // them as they come.
  function download(p, again) {
    current = {got: 0, size: p.size};
    return Module['fetchChecked'](p.file, p, again, function (got) { current = {got: got, size: p.size}; });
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

  // One package after another. One that fails (the network lost, or its bytes damaged on
  // the way) holds the rest back until retry() is called (the page's Try again): then it
  // is asked of the server anew, and the others follow it as before.
  function fetchAll() {
    var chain = Promise.resolve();
    read().packages.forEach(function (p) {
      chain = chain.then(function again(retried) {
        return download(p, retried === true).then(function (buffer) { return store(p, buffer); }, function (e) {
          console.warn('limelight: ' + e);
          return new Promise(function (resume) { trouble = {error: e, resume: resume}; }).then(function () {
            return again(true);
          });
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
    // Why the package on its way failed to come (an Error, `damaged` when it came but
    // not as it should), or null.
    failure: function () { return trouble && trouble.error; },
    // The package that failed is asked for again; the rest follow it.
    retry: function () {
      var t = trouble;
      trouble = null;
      if (t) t.resume();
    },
    start: function () {
      if (!allArrived) allArrived = fetchAll();
      return allArrived;
    }
  };
})();
