// The script driver under node sees the real environment (HOME, XDG_DATA_HOME, TZ), not the
// stand-in one the runtime starts with.
Module['preRun'] = (Module['preRun'] || []).concat([function () {
  Object.assign(ENV, process.env);
}]);
