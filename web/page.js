// Starts the game in the page: the command line comes from the address
// (index.html?scene=FORESTSTAGE&fixed-step&seed=1&frames=400&playback=walk.xml&dump-scene),
// a recording named there is fetched before the game starts, and a dump asked
// for is shown in the page (<pre id="dump">) when the run ends.
'use strict';

var Module = (function () {
  const kDumpFile = '/tmp/dump.xml';
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const bar = document.getElementById('progress-bar');
  const statusText = document.getElementById('status');

  const args = [];
  let playbackUrl = null;
  // A recording's root element is named after its file, so the copy keeps
  // the name it has on the server.
  let playbackFile = null;
  let dumpWanted = false;
  for (const [name, value] of new URLSearchParams(window.location.search)) {
    if (name === 'playback') {
      playbackUrl = value;
      playbackFile = '/tmp/' + (value.split(/[?#]/)[0].split('/').pop() || 'playback.xml');
      args.push('--playback', playbackFile);
    } else if (name === 'dump-scene') {
      dumpWanted = true;
      args.push('--dump-scene', kDumpFile);
    } else {
      args.push('--' + name);
      if (value !== '') {
        args.push(value);
      }
    }
  }

  function show(text) {
    statusText.textContent = text;
  }

  const module = {
    canvas: canvas,
    arguments: args,
    preRun: [],
    print: function (text) {
      console.log(text);
    },
    printErr: function (text) {
      console.warn(text);
    },
    // The data package reports "Downloading data... (done/total)".
    setStatus: function (text) {
      const counts = text.match(/\((\d+(?:\.\d+)?)\/(\d+)\)/);
      if (counts) {
        bar.style.width = (100 * Number(counts[1]) / Number(counts[2])) + '%';
        show('Loading ' + (Number(counts[2]) / 1048576).toFixed(1) + ' MB');
      } else if (text === '') {
        loading.style.display = 'none';
        canvas.focus();
      } else {
        show(text);
      }
    },
    runEnded: function (status) {
      if (dumpWanted) {
        let text = '';
        try {
          text = module.FS.readFile(kDumpFile, {encoding: 'utf8'});
        } catch (missing) {
          text = '';
        }
        document.getElementById('dump').textContent = text;
      }
      document.body.dataset.exitStatus = String(status);
      console.log('Run ended with status ' + status + '; first frame drawn ' +
                  document.body.dataset.firstFrameMs + ' ms after the page opened, then ' +
                  document.body.dataset.frameMs + ' ms a frame');
      if (status !== 0) {
        loading.style.display = 'flex';
        show('The game stopped (status ' + status + '); the console says why.');
      }
    },
  };

  if (playbackUrl !== null) {
    module.preRun.push(function () {
      module.addRunDependency('playback');
      fetch(playbackUrl)
        .then(function (response) {
          if (!response.ok) {
            throw new Error(playbackUrl + ': ' + response.status);
          }
          return response.arrayBuffer();
        })
        .then(function (bytes) {
          module.FS.writeFile(playbackFile, new Uint8Array(bytes));
        })
        .catch(function (error) {
          // The game then reports the missing recording itself.
          console.warn('The recording could not be fetched: ' + error.message);
        })
        .finally(function () {
          module.removeRunDependency('playback');
        });
    });
  }
  window.addEventListener('keydown', function (event) {
    // Arrow keys and Space would otherwise scroll the page.
    if ([' ', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight'].includes(event.key)) {
      event.preventDefault();
    }
  });
  return module;
})();
