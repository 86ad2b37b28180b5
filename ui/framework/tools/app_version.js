// The running version, the same string as the host's product version.
export const APP_VERSION = '26.7.18';
