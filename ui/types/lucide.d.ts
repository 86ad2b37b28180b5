// The icon set loaded by a classic script as the global `lucide`.
type LucideIconNode = [tag: string, attributes: Record<string, string | number>][];

declare const lucide: {
  icons: Record<string, LucideIconNode>;
  createElement(iconNode: LucideIconNode, attributes?: Record<string, string | number>): SVGElement;
};
